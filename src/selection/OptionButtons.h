#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>

namespace trevik {

class TSelecao;

// The nine option buttons of the bottom bar: which are enabled and which one is highlighted. The window
// mirrors this state onto its buttons; btnTools and btnClose are never part of it.
class OptionButtons
{
public:
    static constexpr int kCount = 9;
    static const QStringList& names();
    static QColor highlightColour() { return QColor(255, 128, 0); }

    // Everything disabled, nothing highlighted: the state at program start.
    OptionButtons();

    // Enables the buttons for which the chosen system has information; nothing happens without a system.
    void ListarOpcoes(const TSelecao& selecao);
    // Everything off but the characteristics button, and no highlight.
    void DesabilitaBotoesOpcoes();
    void ResetBotoesOpcao();
    // ResetBotoesOpcao, then highlights name; the connectors button (pressed by the program itself too)
    // is never highlighted.
    void Destaca(const QString& name);

    bool enabled(const QString& name) const;
    bool highlighted(const QString& name) const;

private:
    int indexOf(const QString& name) const;

    std::array<bool, kCount> m_enabled{};
    std::array<bool, kCount> m_highlighted{};
};

} // namespace trevik
