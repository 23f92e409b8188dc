#pragma once

#include <QString>

namespace trevik {

// What the start-up asks of the main window, in the order it asks.
class StartupScreen
{
public:
    virtual ~StartupScreen() = default;

    // Creates the empty current selection (and the navigator over it).
    virtual void createSelection() = 0;
    // No list on display; the homologation check box shown unticked with its label.
    virtual void showHomologation() = 0;
    virtual void setTitle(const QString& text) = 0;
    virtual void setEquipment(const QString& text) = 0;
    virtual void setVersion(const QString& text) = 0;
    // Lays the window out for its size, which also puts the focus on the makes button.
    virtual void ajustaLayout() = 0;
};

} // namespace trevik
