#pragma once
// The message panel along the bottom of a page: one read-only memo, 50
// pixels high, that receives the page's status lines.

#include <QFrame>

class QPlainTextEdit;

class TMsgPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    explicit TMsgPanel(QWidget* parent);
    QPlainTextEdit* Memo() const { return m_memo; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* m_memo;
};
