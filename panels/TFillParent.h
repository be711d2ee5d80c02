#pragma once
// Makes a widget fill its parent's client area and follow it when the parent
// is resized (the pages size their parts by hand, as the window metrics are
// fixed in pixels, so no Qt layout is involved).

class QWidget;

// Sizes `child` to its parent now and on every later resize of the parent.
void FillParent(QWidget* child);
