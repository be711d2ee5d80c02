#pragma once
// Readable forms of two kinds of value text that lists show as the hex text
// of the value model: a port list (a bit map, port 1 in the most significant
// bit of the first octet) reads "1-3, 9, 26", a MAC address
// "00:1A:2B:3C:4D:5E". The cell keeps the hex text; the readable form is its
// tooltip, and the list filter matches it too. Plain functions, no widgets.

#include <QString>

#include <cstdint>

namespace cellforms {

enum class Form { Plain, PortList, Mac };

// The form of a variable's cells: a MAC address for the MAC type and for an
// octet string whose label names a MAC; a port list for an octet string
// edited with the port picker or whose label names ports ("Ports",
// "Member", "Static Port List", ...).
Form FormOf(uint32_t type, const char* label, bool portPicker);

// "1-3, 9, 26"; "none" for a map without ports; empty when the text is no
// hex text (odd length, other characters) or is empty.
QString PortListText(const QString& hex);

// "00:1A:2B:3C:4D:5E" for twelve hex digits (a separator-free text as the
// value model gives it); empty otherwise.
QString MacText(const QString& hex);

// The readable form of a cell's text, empty when there is none.
QString ReadableText(Form form, const QString& text);

}  // namespace cellforms
