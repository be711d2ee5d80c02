/*
 * Builds the layout the list dialogs share. MakeListDialogFrame gives the window its outer column
 * and body row, and the dialog fills the body's left side itself. AddButtonColumn then appends the
 * right-hand column, which AddRowCounter and AddColumnButton fill top to bottom, and
 * AddDialogStatusBar appends the bar under the body. Every widget is created with the window as
 * parent, and every layout is added to a parent layout, so Qt frees them all with the window.
 * AfterBindingSelects wraps whatever selection handler the list has at the moment it is called, so
 * it must run after the binding has installed its own.
 */
#include "ListDialogFrame.h"

#include "VnControls.h"
#include "VnRowModel.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <utility>

ListDialogFrame MakeListDialogFrame(QWidget* window)
{
    ListDialogFrame frame;
    frame.outer = new QVBoxLayout(window);
    frame.outer->setContentsMargins(0, 0, 0, 0);
    frame.outer->setSpacing(0);
    frame.body = new QHBoxLayout;
    frame.body->setContentsMargins(4, 4, 4, 4);
    // Stretch 1 gives the body all spare height, so the status bar added later keeps only its own
    // height.
    frame.outer->addLayout(frame.body, 1);
    return frame;
}

QVBoxLayout* AddButtonColumn(QHBoxLayout* body)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(6, 0, 2, 0);
    body->addLayout(column);
    return column;
}

QLabel* AddRowCounter(QWidget* window, QBoxLayout* column, const char* name)
{
    auto* counter = new QLabel(QStringLiteral("0"), window);
    counter->setObjectName(QString::fromLatin1(name));
    counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    counter->setAlignment(Qt::AlignCenter);
    counter->setFixedSize(80, 22);
    column->addWidget(counter);
    return counter;
}

QPushButton* AddColumnButton(QWidget* window, QBoxLayout* column, const char* name, const char* text,
                             std::function<void()> onClick)
{
    auto* b = new QPushButton(QString::fromLatin1(text), window);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(80, 25);
    // In a QDialog an auto-default button becomes the default when it gets focus, and Enter in a
    // field would then press it; turning this off keeps Enter from clicking the column's buttons.
    b->setAutoDefault(false);
    column->addWidget(b);
    // The window is the connection's context, so the click stops reaching onClick once the window
    // is destroyed; clicked's checked argument is dropped.
    QObject::connect(b, &QPushButton::clicked, window, [onClick = std::move(onClick)] { onClick(); });
    return b;
}

VnStatusBar* AddDialogStatusBar(QWidget* window, QBoxLayout* outer, bool withPanel)
{
    auto* bar = new VnStatusBar(window);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    if (withPanel) bar->AddPanel(0);
    outer->addWidget(bar);
    return bar;
}

void OnRowsChanged(VnListView* list, QObject* context, std::function<void()> handler)
{
    QAbstractItemModel* model = list->Model();
    // Each lambda holds its own copy of handler. Edits to the data of existing rows emit none of
    // these three signals and so do not run it.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, [handler] { handler(); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, [handler] { handler(); });
    QObject::connect(model, &QAbstractItemModel::modelReset, context, [handler] { handler(); });
}

void AfterBindingSelects(VnListView* list, std::function<void()> step)
{
    // The current handler is captured by value; if the list has none, only step runs.
    const VnSelectNotify bindingHandler = list->OnSelectItem;
    list->OnSelectItem = [list, bindingHandler, step = std::move(step)](QObject* sender, int row, bool selected) {
        if (bindingHandler) bindingHandler(sender, row, selected);
        // A deselection runs step only when SelectedRow() reports no row, so a deselection while
        // some row is still reported selected is skipped.
        if (selected || list->SelectedRow() < 0) step();
    };
}
