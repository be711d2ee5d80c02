#include "VnDeviceState.h"

#include "VnException.h"
#include "VnSNMPRequest2Edits.h"

#include <QLabel>

void VnRememberedText::Set(const QString& text)
{
    m_text = text;
    if (m_mirror) m_mirror->setText(text);
}

QLabel* VnRememberedText::Mirror() const
{
    return m_mirror;
}

void VnRememberedText::SetMirror(QLabel* label)
{
    m_mirror = label;
    if (m_mirror) m_mirror->setText(m_text);
}

std::string ReadRemembered(VnRememberedText& value, const VnSNMPVarDef* table, QWidget* owner)
{
    // The binding shows the value in a label of its own; the label's text is
    // what is remembered once the read has succeeded.
    QLabel shown;
    VnSNMPRequest2Edits binding(owner);
    try {
        binding.AssignVarList(VnSNMPVarList(table, VnKind::SVT_SV, 0));
        binding.SetAsync(false);
        binding.Bind(0, &shown);
        binding.Refresh();
    } catch (const VnException& e) {
        return e.Message();
    }
    value.Set(shown.text());
    return {};
}
