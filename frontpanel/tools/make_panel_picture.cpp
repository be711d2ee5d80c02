// Draws the picture of the VRQ-6402's front that the front panel shows and
// writes it as a JPEG file. The LED windows are drawn where the panel puts its
// LEDs (PanelGeometry.h), so regenerate the picture after moving an LED:
//
//   build/frontpanel/tools/make_panel_picture frontpanel/pictures/vrq6402-front.jpg
//
// From left to right: the model name, the power, console and RPS LEDs with
// their labels and the serial console port; three blocks of eight RJ-45 ports
// in two rows (odd ports on top) under their Link/Act LEDs and the speed
// legend; two combo blocks, each with an RJ-45 port, an SFP cage and its two
// LEDs; the air vents.

#include "PanelGeometry.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

using namespace VnFrontPanel;

const QColor kInk(226, 228, 230);  // printed labels
const QColor kFaintInk(170, 174, 178);
const QColor kLedWindow(10, 10, 11);

QFont LabelFont(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void Text(QPainter& p, const QRect& box, int flags, const QString& text, int pixels, const QColor& colour = kInk,
          bool bold = false)
{
    p.setFont(LabelFont(pixels, bold));
    p.setPen(colour);
    p.drawText(box, flags, text);
}

// The face: brushed charcoal with a lit upper edge and a shaded lower one.
void DrawFace(QPainter& p)
{
    QLinearGradient g(0, 0, 0, kPictureHeight);
    g.setColorAt(0.0, QColor(72, 75, 80));
    g.setColorAt(0.12, QColor(60, 63, 68));
    g.setColorAt(0.88, QColor(50, 52, 57));
    g.setColorAt(1.0, QColor(36, 37, 40));
    p.fillRect(0, 0, kPictureWidth, kPictureHeight, g);
    // Fine horizontal brushing.
    for (int y = 2; y < kPictureHeight - 2; y += 2) {
        p.setPen(QColor(255, 255, 255, (y * 7) % 5 == 0 ? 7 : 3));
        p.drawLine(1, y, kPictureWidth - 2, y);
    }
    p.setPen(QColor(120, 124, 130));
    p.drawLine(0, 0, kPictureWidth - 1, 0);
    p.setPen(QColor(95, 98, 104));
    p.drawLine(0, 1, 0, kPictureHeight - 1);
    p.setPen(QColor(22, 22, 24));
    p.drawLine(0, kPictureHeight - 1, kPictureWidth - 1, kPictureHeight - 1);
    p.drawLine(kPictureWidth - 1, 0, kPictureWidth - 1, kPictureHeight - 1);
}

// A recessed, darker field that groups ports.
void DrawInset(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(40, 42, 46));
    p.setPen(QColor(26, 27, 30));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(86, 89, 95));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// The window an LED shines through: black, one pixel around the LED, with a
// light lower rim.
void DrawLedWindow(QPainter& p, const LedPlace& led)
{
    const QRect r(led.left - 1, led.top - 1, led.width + 2, led.height + 2);
    p.fillRect(r, kLedWindow);
    p.setPen(QColor(118, 122, 128));
    p.drawLine(r.left(), r.bottom() + 1, r.right() + 1, r.bottom() + 1);
    p.drawLine(r.right() + 1, r.top(), r.right() + 1, r.bottom() + 1);
}

// An RJ-45 jack, latch slot up or down, gold contacts opposite the latch.
void DrawRj45(QPainter& p, int x, int y, bool latchUp)
{
    const int w = 20, h = 18;
    // Metal shield around the opening.
    p.fillRect(x - 1, y - 1, w + 2, h + 2, QColor(150, 154, 158));
    p.fillRect(x, y, w, h, QColor(118, 122, 126));
    QPainterPath opening;
    const int slotW = 8, slotH = 4;
    const int ox = x + 2, ow = w - 4;
    const int oy = latchUp ? y + slotH + 1 : y + 2;
    const int oh = h - slotH - 3;
    opening.addRect(ox, oy, ow, oh);
    const int slotX = x + (w - slotW) / 2;
    opening.addRect(slotX, latchUp ? y + 2 : oy + oh - 1, slotW, slotH);
    opening = opening.simplified();
    p.fillPath(opening, QColor(12, 12, 13));
    // Contacts.
    p.setPen(QColor(196, 160, 64));
    const int contactY = latchUp ? oy + oh - 4 : oy + 1;
    for (int i = 0; i < 8; ++i) {
        const int cx = ox + 2 + i * 2;
        p.drawLine(cx, contactY, cx, contactY + 2);
    }
}

// An SFP cage: a bright sheet-metal frame around a dark slot, with the
// grounding springs above and below the slot.
void DrawSfpCage(QPainter& p, int x, int y)
{
    const int w = 28, h = 20;
    QLinearGradient metal(x, y, x, y + h);
    metal.setColorAt(0, QColor(206, 208, 210));
    metal.setColorAt(1, QColor(150, 153, 157));
    p.fillRect(x, y, w, h, metal);
    p.setPen(QColor(96, 98, 102));
    p.drawRect(x, y, w - 1, h - 1);
    p.fillRect(x + 3, y + 4, w - 6, h - 8, QColor(14, 14, 15));
    p.setPen(QColor(120, 123, 127));
    for (int i = 0; i < 5; ++i) {
        const int sx = x + 5 + i * 4;
        p.drawLine(sx, y + 1, sx + 1, y + 2);
        p.drawLine(sx, y + h - 2, sx + 1, y + h - 3);
    }
    // The latch hint inside the slot.
    p.fillRect(x + 10, y + 6, 8, 2, QColor(52, 54, 58));
}

// The serial console port: a DE-9 shell with its two screws.
void DrawConsolePort(QPainter& p, int x, int y)
{
    // Screws.
    for (int sx : {x, x + 52}) {
        p.setBrush(QColor(180, 182, 186));
        p.setPen(QColor(90, 92, 96));
        p.drawEllipse(QPointF(sx + 3.5, y + 10.5), 3.5, 3.5);
        p.setPen(QColor(60, 62, 66));
        p.drawLine(sx + 1, y + 10, sx + 6, y + 11);
    }
    // Shell (a D shape) and the dark insulator.
    QPainterPath shell;
    shell.moveTo(x + 9, y + 2);
    shell.lineTo(x + 50, y + 2);
    shell.lineTo(x + 46, y + 19);
    shell.lineTo(x + 13, y + 19);
    shell.closeSubpath();
    p.setPen(QColor(100, 102, 106));
    p.setBrush(QColor(176, 178, 182));
    p.drawPath(shell);
    QPainterPath inner;
    inner.moveTo(x + 12, y + 4);
    inner.lineTo(x + 47, y + 4);
    inner.lineTo(x + 44, y + 17);
    inner.lineTo(x + 15, y + 17);
    inner.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 26));
    p.drawPath(inner);
    p.setBrush(QColor(200, 168, 80));
    for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(x + 18 + i * 6, y + 8), 1.2, 1.2);
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(x + 21 + i * 6, y + 13.5), 1.2, 1.2);
    p.setBrush(Qt::NoBrush);
}

void DrawLeftSection(QPainter& p)
{
    Text(p, QRect(8, 3, 120, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VRQ-6402"), 12, kInk, true);
    Text(p, QRect(8, 16, 130, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("24-Port Managed Switch"), 7,
         kFaintInk);
    // LED labels, right-aligned to the LED windows.
    const struct {
        int y;
        const char* text;
    } labels[] = {{45, "Power"}, {60, "Console"}, {72, "RPS"}};
    for (const auto& l : labels)
        Text(p, QRect(2, l.y - 5, 37, 10), Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(l.text), 7);
    DrawInset(p, QRect(56, 42, 70, 40));
    DrawConsolePort(p, 62, 47);
    Text(p, QRect(56, 84, 70, 9), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Console"), 7);
    p.setPen(QColor(30, 31, 34));
    p.drawLine(138, 6, 138, 89);
    p.setPen(QColor(84, 87, 93));
    p.drawLine(139, 6, 139, 89);
}

// Three blocks of eight copper ports, odd ports on top, each under its row
// of Link/Act LEDs, with the speed legend above.
void DrawCopperBlocks(QPainter& p)
{
    const int blockLeft[] = {150, 258, 368};
    // Legend: what the LED colours say about the link speed.
    Text(p, QRect(150, 4, 60, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Link/Act"), 7);
    const int legendX = 258;
    p.fillRect(legendX, 6, 6, 6, QColor(0, 220, 0));
    Text(p, QRect(legendX + 9, 4, 30, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100M"), 7);
    p.fillRect(legendX + 40, 6, 6, 6, QColor(235, 235, 235));
    Text(p, QRect(legendX + 49, 4, 30, 10), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("10M"), 7);
    Text(p, QRect(368, 4, 92, 10), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("10/100Base-TX"), 7, kFaintInk);
    for (int b = 0; b < 3; ++b) {
        const int left = blockLeft[b];
        DrawInset(p, QRect(left - 2, 36, 96, 44));
        for (int c = 0; c < 4; ++c) {
            const int x = left + 2 + c * 23;
            const int oddPort = b * 8 + c * 2 + 1;
            DrawRj45(p, x, 38, true);
            DrawRj45(p, x, 59, false);
            Text(p, QRect(x - 2, 80, 24, 9), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(oddPort + 1), 7);
        }
    }
}

void DrawComboBlock(QPainter& p, int ledLeft, int port)
{
    // Labels left of the two LEDs: the upper one shows the speed, the lower
    // one link and activity.
    Text(p, QRect(ledLeft - 38, 50, 35, 10), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1000M"), 7);
    Text(p, QRect(ledLeft - 38, 67, 35, 10), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Link/Act"), 7);
    const int x = ledLeft + 12;
    DrawInset(p, QRect(x - 4, 36, 78, 44));
    Text(p, QRect(x, 26, 20, 9), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(port), 7);
    DrawRj45(p, x, 49, true);
    Text(p, QRect(x + 28, 26, 34, 9), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 SFP").arg(port), 7);
    DrawSfpCage(p, x + 31, 48);
    Text(p, QRect(x - 4, 81, 78, 9), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("Combo"), 7, kFaintInk);
}

void DrawVents(QPainter& p)
{
    for (int i = 0; i < 7; ++i) {
        const int x = 722 + i * 6;
        p.fillRect(x, 24, 3, 48, QColor(18, 18, 20));
        p.setPen(QColor(92, 95, 101));
        p.drawLine(x, 72, x + 3, 72);
    }
}

QImage DrawPicture()
{
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    QPainter p(&image);
    DrawFace(p);
    DrawLeftSection(p);
    DrawCopperBlocks(p);
    DrawComboBlock(p, 504, 25);
    DrawComboBlock(p, 626, 26);
    DrawVents(p);
    // LED windows last, with the port numbers under the port LEDs.
    for (const LedPlace& led : LedPlaces()) {
        if (led.top >= kPictureHeight) continue;
        DrawLedWindow(p, led);
        if (led.position >= 3 && led.position <= 49) {
            const int port = (led.position - 3) / 2 + 1;
            Text(p, QRect(led.left - 5, led.top + led.height + 2, led.width + 10, 8), Qt::AlignHCenter | Qt::AlignTop,
                 QString::number(port), 6, kFaintInk);
        }
    }
    p.end();
    return image;
}

bool WriteJpeg(const QImage& image, const char* path, int quality)
{
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = static_cast<JDIMENSION>(image.width());
    cinfo.image_height = static_cast<JDIMENSION>(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Full-resolution colour: the small LED windows and labels stay sharp.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!WriteJpeg(DrawPicture(), argv[1], 92)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
