/*
 * Builds the ACL port selector: a tab widget of unit pages, or one shared scroll box for units
 * added as direct children, each holding numbered check boxes placed by VnPorts::SelectorBoxPlace.
 * AddUnit appends each unit's boxes to one flat list and records how many it added. ShowUnit and
 * UnitPorts find a unit's boxes from those counts, so m_units, m_unitPortCounts and m_ports must
 * grow together, unit by unit in order.
 */
#include "TPortUitForm.h"

#include "PortUnits.h"
#include "VnControls.h"

#include <QFileInfo>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The font size the box layout counts in: points, or pixels taken as points
// at 96 dpi when the font is sized in pixels.
int FontSizeOf(const QWidget* widget)
{
    const QFont font = widget->font();
    if (font.pointSize() > 0) return font.pointSize();
    // A font sized in pixels reports a point size of -1, so its pixel size is converted instead:
    // 16 px gives 16 x 72 / 96 = 12. The result is never below 1.
    return std::max(1, font.pixelSize() * 72 / 96);
}

QScrollArea* NewScrollBox(QWidget* parent)
{
    auto* box = new QScrollArea(parent);
    box->setFrameShape(QFrame::NoFrame);
    // The content keeps the size AddUnit gives it rather than the view's, so scroll bars appear
    // when the boxes outgrow the view.
    box->setWidgetResizable(false);
    auto* content = new QWidget(box);
    box->setWidget(content);
    return box;
}

}  // namespace

TPortUitForm::TPortUitForm(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("PortUitForm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_unitPageControl = new QTabWidget(this);
    m_unitPageControl->setObjectName(QStringLiteral("UnitPageControl"));
    layout->addWidget(m_unitPageControl);
}

void TPortUitForm::AddUnit(const QString& caption, int firstPort, int portCount, int columns, bool directChild)
{
    portCount = std::max(0, portCount);
    QScrollArea* box = nullptr;
    QWidget* page = nullptr;
    if (directChild) {
        // Direct-child units share one scroll box, created on the first such call. Each later unit
        // adds its boxes to the same content widget, and the page recorded for the unit is that
        // box.
        m_unitPageControl->hide();
        if (!m_directBox) {
            m_directBox = NewScrollBox(this);
            layout()->addWidget(m_directBox);
        }
        box = m_directBox;
        page = m_directBox;
    } else {
        page = new QWidget;
        page->setObjectName(caption);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        box = NewScrollBox(page);
        pageLayout->addWidget(box);
    }
    QWidget* content = box->widget();

    // Only whether kDeviceInfoFile exists in the working directory is checked, and that decides
    // the column count.
    const int cols = VnPorts::SelectorColumns(columns, QFileInfo::exists(QString::fromLatin1(kDeviceInfoFile)));
    const int fontSize = FontSizeOf(this);
    // Starting from the content's current size lets a shared scroll box grow to cover the boxes of
    // earlier units too.
    int right = content->width();
    int bottom = content->height();
    for (int i = 0; i < portCount; ++i) {
        const QString text = QString::number(firstPort + i);
        auto* check = new VnCheckBox(text, content);
        const int boxHeight = check->sizeHint().height();
        const VnPorts::BoxPlace place =
            VnPorts::SelectorBoxPlace(i, cols, fontSize, static_cast<int>(text.size()), boxHeight);
        // The width is at least the box's own size hint, so a long port number is not cut short.
        check->setGeometry(place.left, place.top, std::max(place.width, check->sizeHint().width()), boxHeight);
        // Boxes stay hidden until ShowUnit shows a unit's first ports.
        check->hide();
        right = std::max(right, check->geometry().right() + 1);
        bottom = std::max(bottom, check->geometry().bottom() + 1);
        m_ports.push_back(check);
    }
    content->resize(right, bottom);

    m_units.push_back(page);
    m_unitPortCounts.push_back(portCount);
    if (!directChild) {
        const int index = m_unitPageControl->addTab(page, caption);
        // The tab is hidden; ShowUnit makes its page current without showing the tab.
        m_unitPageControl->setTabVisible(index, false);
    }
}

bool TPortUitForm::ShowUnit(const QString& unitText, const QString& modelName, int visiblePorts)
{
    const auto range = VnPorts::UnitBoxRange(m_unitPortCounts, unitText, visiblePorts);
    if (!range) return false;
    // Once UnitBoxRange has given a range, the trimmed text is read as the 1-based unit number
    // that indexes m_units.
    const int unit = unitText.trimmed().toInt();
    QWidget* page = m_units[static_cast<size_t>(unit - 1)];
    const int tab = m_unitPageControl->indexOf(page);
    // A direct-child page is not a tab, so indexOf gives -1 and only tab pages get the model name
    // and become current.
    if (tab >= 0) {
        m_unitPageControl->setTabText(tab, m_unitPageControl->tabText(tab) + " " + modelName);
        m_unitPageControl->setCurrentIndex(tab);
    }
    page->setVisible(true);
    for (int i = range->first; i < range->first + range->count; ++i) m_ports[static_cast<size_t>(i)]->show();
    return true;
}

void TPortUitForm::ClearPorts()
{
    for (VnCheckBox* box : m_ports) box->setChecked(false);
}

std::vector<VnCheckBox*> TPortUitForm::UnitPorts(int unitIndex) const
{
    if (unitIndex < 0 || unitIndex >= static_cast<int>(m_units.size())) return {};
    size_t first = 0;
    // The unit's first box comes after all boxes of earlier units: with counts 24 and 48, unit 2's
    // boxes start at 72.
    for (int u = 0; u < unitIndex; ++u) first += static_cast<size_t>(m_unitPortCounts[static_cast<size_t>(u)]);
    const size_t count = static_cast<size_t>(m_unitPortCounts[static_cast<size_t>(unitIndex)]);
    return {m_ports.begin() + static_cast<ptrdiff_t>(first), m_ports.begin() + static_cast<ptrdiff_t>(first + count)};
}
