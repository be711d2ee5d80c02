#pragma once
// The port selector that the ACL rule dialogs embed: one page per stack unit,
// one numbered check box per port. The dialog makes it a child of one of its
// panels, lets it fill that panel and shows it.
//
// Pages keep their tabs hidden; ShowUnit brings one page forward and shows
// that unit's first ports. With a file named "DeviceInfo.ini" in the working
// directory (its content is not read) the boxes are laid out ten to a row.

#include <QString>
#include <QWidget>

#include <vector>

class QScrollArea;
class QTabWidget;
class VnCheckBox;

class TPortUitForm : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kDeviceInfoFile = "DeviceInfo.ini";

    explicit TPortUitForm(QWidget* owner = nullptr);

    // Adds one unit: a page captioned `caption` (its tab hidden) with
    // portCount hidden check boxes captioned firstPort, firstPort + 1, ...
    // With directChild the page control is hidden and the boxes go into one
    // scroll box filling the selector instead.
    void AddUnit(const QString& caption, int firstPort, int portCount, int columns, bool directChild = false);
    // Brings the page of unit unitText (1-based) forward, appends " " +
    // modelName to its caption and shows its first visiblePorts boxes (no
    // more than the unit has). A text that names no unit changes nothing;
    // the answer says whether a page was shown.
    bool ShowUnit(const QString& unitText, const QString& modelName, int visiblePorts);
    // Unticks every port box.
    void ClearPorts();

    QTabWidget* UnitPageControl() const { return m_unitPageControl; }
    // The unit pages and all port boxes, each in creation order.
    const std::vector<QWidget*>& Units() const { return m_units; }
    const std::vector<VnCheckBox*>& Ports() const { return m_ports; }
    // The boxes of one unit (0-based), in port order; empty for no such unit.
    std::vector<VnCheckBox*> UnitPorts(int unitIndex) const;

private:
    QTabWidget* m_unitPageControl;
    QScrollArea* m_directBox = nullptr;
    std::vector<QWidget*> m_units;
    std::vector<int> m_unitPortCounts;
    std::vector<VnCheckBox*> m_ports;
};
