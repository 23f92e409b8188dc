#pragma once

#include "ui/DialogFlags.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace trevik {

class ProgramPaths;

// A font with its colour; an invalid colour keeps the control's own text colour.
struct DialogFont
{
    QFont font;
    QColor color;
};

// The appearance and captions every dialog of the program is built with.
struct CustomMsgSettings
{
    std::optional<DialogFont> FonteMensagem; // unset: the dialog's default font
    std::optional<DialogFont> FonteBotao;    // unset: the button's default font
    int LarguraBotao = 0;                    // 0: the button keeps its default width
    int AlturaBotao = 0;                     // 0: the button keeps its default height

    QString CaptionSim;
    QString CaptionNao;
    QString CaptionCancela;
    QString CaptionOK;
    QString CaptionRepete;
    QString CaptionAborta;
    QString CaptionIgnora;

    QString ImagemErro;
    QString ImagemConfirma;
    QString ImagemInforma;

    // An empty caption takes its default here and keeps it.
    void fillEmptyCaptions();
    const QString& caption(ButtonKind kind) const;

    // The fonts, button size and pictures the program sets before its first dialog.
    void setStartupAppearance(const ProgramPaths& paths);
};

// The settings of this run.
CustomMsgSettings& customMsgSettings();

} // namespace trevik
