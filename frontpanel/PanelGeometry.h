#pragma once
// Where the front panel's LEDs are: the LED holders over the picture, which
// octets of the LED status string they show, with which colour map, and how
// their LED shapes are laid out. The panel builds its LEDs from this table and
// the picture generator draws the LED windows of the picture from it, so the
// two cannot drift apart.
//
// Coordinates are pixels relative to the panel, whose picture sits at (0,0).

#include <array>
#include <string_view>
#include <vector>

namespace VnFrontPanel {

constexpr int kPictureAreaWidth = 777;  // Image1
constexpr int kPictureAreaHeight = 105;
constexpr int kPictureWidth = 775;  // the stored picture
constexpr int kPictureHeight = 96;
constexpr int kBackgroundRed = 84, kBackgroundGreen = 84, kBackgroundBlue = 84;

struct LedHolder {
    std::string_view name;  // object name of the holder
    int left, top, width, height;
    std::string_view positions;  // octets of the LED status string, left to right
    char map;                    // 'A' or 'B'
    int firstLeft;               // left of the first shape inside the holder
    int gap;                     // between two shapes
    int shapeWidth, shapeHeight;
};

// In the order the LEDs are added. The single LEDs of the combo ports are
// crossed: the upper one of each pair shows the port's second octet.
constexpr std::array<LedHolder, 10> kLedHolders = {{
    {"PowerPanel", 42, 42, 6, 6, "0", 'A', 1, 10, 5, 5},
    {"ConsolePanel", 42, 57, 6, 6, "1", 'A', 1, 10, 5, 5},
    {"RPSLedPanel", 42, 69, 6, 6, "2", 'A', 1, 10, 5, 5},
    {"LedPanel1", 150, 20, 92, 7, "3,5,7,9,11,13,15,17", 'A', 1, 6, 6, 6},
    {"LedPanel2", 258, 20, 92, 7, "19,21,23,25,27,29,31,33", 'A', 1, 6, 6, 6},
    {"LedPanel3", 368, 20, 92, 7, "35,37,39,41,43,45,47,49", 'A', 2, 6, 6, 6},
    {"Port26Panel", 503, 70, 6, 6, "51", 'A', 1, 10, 6, 6},
    {"Port25Panel", 503, 53, 6, 6, "52", 'B', 1, 10, 6, 6},
    {"Port28Panel", 625, 70, 6, 6, "53", 'A', 1, 10, 6, 6},
    {"Port27Panel", 625, 53, 6, 6, "54", 'B', 1, 10, 6, 6},
}};

struct LedPlace {
    int position;                  // octet of the LED status string
    int left, top, width, height;  // the shape's visible part, panel coordinates
};

// Every LED's visible rectangle (its shape clipped to its holder), in the
// order of kLedHolders and, within a holder, left to right.
inline std::vector<LedPlace> LedPlaces()
{
    std::vector<LedPlace> places;
    for (const LedHolder& h : kLedHolders) {
        int n = 0;
        size_t start = 0;
        while (start <= h.positions.size()) {
            size_t end = h.positions.find(',', start);
            if (end == std::string_view::npos) end = h.positions.size();
            int position = 0;
            for (char c : h.positions.substr(start, end - start)) position = position * 10 + (c - '0');
            const int x = h.firstLeft + n * (h.gap + h.shapeWidth);
            const int y = 1;
            const int right = x + h.shapeWidth < h.width ? x + h.shapeWidth : h.width;
            const int bottom = y + h.shapeHeight < h.height ? y + h.shapeHeight : h.height;
            places.push_back({position, h.left + x, h.top + y, right - x, bottom - y});
            ++n;
            start = end + 1;
        }
    }
    return places;
}

}  // namespace VnFrontPanel
