/*
 * Fills and hands out the settings object that the callers of customMsgSettings share. Appearance
 * and captions are set by separate calls, and caption only reads, so a caption nobody has set
 * comes back empty unless fillEmptyCaptions ran first.
 */
#include "ui/CustomMsgSettings.h"

#include "app/ProgramPaths.h"

namespace trevik {
namespace {

DialogFont arialBold(int pointSize, const QColor& color)
{
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setBold(true);
    return {font, color};
}

// A caption that is already set is left alone, so filling again loses nothing.
void fillIfEmpty(QString& caption, const char* fallback)
{
    if (caption.isEmpty())
        caption = QString::fromUtf8(fallback);
}

} // namespace

void CustomMsgSettings::fillEmptyCaptions()
{
    fillIfEmpty(CaptionSim, "&Sim");
    fillIfEmpty(CaptionNao, "&Não");
    fillIfEmpty(CaptionCancela, "&Avbryt");
    fillIfEmpty(CaptionOK, "&OK");
    fillIfEmpty(CaptionRepete, "&Nytt forsøk");
    fillIfEmpty(CaptionAborta, "&Avbryt");
    fillIfEmpty(CaptionIgnora, "Ignorere");
}

const QString& CustomMsgSettings::caption(ButtonKind kind) const
{
    switch (kind) {
    case ButtonKind::OK:
        return CaptionOK;
    case ButtonKind::Cancel:
        return CaptionCancela;
    case ButtonKind::Abort:
        return CaptionAborta;
    case ButtonKind::Retry:
        return CaptionRepete;
    case ButtonKind::Ignore:
        return CaptionIgnora;
    case ButtonKind::Yes:
        return CaptionSim;
    case ButtonKind::No:
        break;
    }
    // No leaves the switch to end here, which also gives a value outside the enumerators a valid
    // reference.
    return CaptionNao;
}

void CustomMsgSettings::setStartupAppearance(const ProgramPaths& paths)
{
    FonteMensagem = arialBold(14, Qt::black);
    FonteBotao = arialBold(12, QColor());
    AlturaBotao = 40;
    LarguraBotao = 200;
    ImagemErro = paths.errorPicture();
    ImagemConfirma = paths.confirmPicture();
    ImagemInforma = paths.informationPicture();
}

CustomMsgSettings& customMsgSettings()
{
    // Built on the first call and returned by reference, so later callers see a change made
    // through it.
    static CustomMsgSettings settings;
    return settings;
}

} // namespace trevik
