#pragma once
// Selecting a table row by its key: a window opened for one port (from the
// front panel) shows that port's row selected and in view once its table has
// been read.

#include <QString>

class TConfigForm;

// Selects and shows the first row of page `page` whose first cell is `key`.
// Returns whether there was such a row.
bool SelectRowByKey(TConfigForm& form, int page, const QString& key);

// The same once the page's read has ended with rows (checked every 50 ms,
// for at most `waitMs`); nothing happens when the rows never come or hold no
// such key. The wait belongs to the window and ends with it.
void SelectRowWhenRead(TConfigForm& form, int page, const QString& key, int waitMs = 15000);
