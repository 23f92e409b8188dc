/*
 * Brings the program from a bare main window to a usable one in a fixed order: message box
 * appearance, log, language, captions, equipment type, catalogue, header texts and, last, the
 * serial port. A log or settings store that refuses is reported and passed over, while a catalogue
 * that cannot be opened ends the sequence with false. Closing writes the port back only if the
 * sequence got as far as reading it. The context holds references, so the objects behind it must
 * outlive this one.
 */
#include "program/Startup.h"

#include "app/ComportSettings.h"
#include "app/ProgramPaths.h"
#include "app/ProgramVersion.h"
#include "app/TLog.h"
#include "app/TrevikError.h"
#include "catalogue/TvBdDezo.h"
#include "scanner/TProtocolo.h"
#include "selection/StartupScreen.h"
#include "ui/CustomMsgSettings.h"
#include "ui/GeneralErrorReport.h"
#include "ui/LanguageDispatcher.h"
#include "ui/SelecionaEquipamento.h"
#include "ui/SelecionaIdioma.h"
#include "ui/TDezoFlx.h"
#include "ui/TTipoEquip.h"
#include "ui/TraduzChave.h"
#include "ui/UnsavedChoicesNotice.h"
#include "ui/UserPrompts.h"

#include <QFile>

namespace trevik {

namespace {

const QString kTitle = QStringLiteral("Norv / Trevik");
// The build's service pack, shown after the equipment type.
const QString kServicePack = QStringLiteral("108");

} // namespace

bool Startup::run()
{
    // Set before the first step, so ran() tells that the sequence was begun, not that it
    // succeeded.
    m_ran = true;
    m_c.screen.createSelection();
    customMsgSettings().setStartupAppearance(m_c.paths);
    prepareLog();
    chooseLanguage();
    setDialogCaptions();
    reportUnsavedChoices();
    // Asked only when no type is stored. The language and the button captions are already set by
    // now, for this dialog too.
    if (m_c.settings.GetTipoEquipFlx() == TTipoEquip::NONE_EQUIP)
        SelecionaEquipamento(false, m_c.table, m_c.settings, m_c.prompts);
    // Called a second time because the equipment type may have been chosen since the first call,
    // and the store can refuse that choice as well.
    reportUnsavedChoices();
    if (!connectCatalogue())
        return false;
    m_c.screen.showHomologation();
    m_c.screen.setTitle(kTitle);
    m_c.screen.setEquipment(tipoEquipDisplayText(m_c.settings.GetTipoEquipFlx(), m_c.table) +
                            QStringLiteral(" - SP ") + kServicePack);
    const QString version = VersaoPrograma();
    // An unknown version leaves the field empty instead of showing a bare "Ver. ".
    m_c.screen.setVersion(version.isEmpty() ? QString() : QStringLiteral("Ver. ") + version);
    m_c.screen.ajustaLayout();
    const ComportSettings comport = ComportSettings::read(m_c.paths.comportIni());
    m_c.protocol.setPortaCom(comport.port);
    m_c.protocol.setTipoPortaCom(comport.type);
    // Set only once the protocol holds both values read from the file; from here on closeDown()
    // may overwrite comport.ini.
    m_portRestored = true;
    return true;
}

void Startup::prepareLog()
{
    // Relative to the working folder: each run starts a fresh log there.
    const QString log = ProgramPaths::eventLogFile();
    if (QFile::exists(log))
        QFile::remove(log);
    try {
        TLog::GetInstance().SetArquivoLog(log);
    } catch (const TrevikError& error) {
        // A working folder that takes no log must not keep the program from starting.
        showError(error.message());
    }
}

void Startup::chooseLanguage()
{
    QString code = m_c.settings.GetIdiomaFlx();
    // A stored language is applied without asking. If the code is still empty after the dialog,
    // the dispatcher keeps the language it has.
    if (code.isEmpty())
        code = SelecionaIdioma(false, m_c.table, m_c.settings, m_c.prompts);
    if (!code.isEmpty())
        silDispatcher().setLanguage(code);
}

void Startup::setDialogCaptions()
{
    CustomMsgSettings& dialogs = customMsgSettings();
    dialogs.CaptionSim = TraduzChave(m_c.table, QStringLiteral("mb_BtnYes"));
    dialogs.CaptionNao = TraduzChave(m_c.table, QStringLiteral("mb_BtnNo"));
    dialogs.CaptionCancela = TraduzChave(m_c.table, QStringLiteral("mb_BtnCancel"));
}

void Startup::reportUnsavedChoices()
{
    // After the language is applied, so that the notice reads in the language just chosen.
    const QString notice = unsavedChoicesNotice(m_c.settings, m_c.table);
    if (!notice.isEmpty())
        showError(notice);
}

bool Startup::connectCatalogue()
{
    try {
        m_c.db.connect(m_c.paths.catalogueFile());
    } catch (const TrevikError& error) {
        showError(error.message());
        return false;
    }
    return true;
}

void Startup::showError(const QString& message)
{
    reportError(m_c.prompts, message);
}

void Startup::closeDown()
{
    // The values come from the protocol, so the port it holds at close is what gets saved, not the
    // one read at start-up.
    if (m_portRestored)
        ComportSettings{m_c.protocol.PortaCom(), m_c.protocol.TipoPortaCom()}.write(m_c.paths.comportIni());
}

} // namespace trevik
