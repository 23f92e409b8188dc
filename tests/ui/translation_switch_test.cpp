/*
 * Checks how a language switch reaches the captions of a live object tree. A TranslationTable is
 * given a root with apply(), writes the captions of the controls it finds by name, and remembers
 * the root; setLanguage() on the shared dispatcher then makes each living table rewrite its roots.
 * Plain QObjects with properties stand in for the screen, so no widgets are needed. The tests also
 * cover what must stay untouched: untranslated names, unlisted controls, destroyed roots and
 * screens that have their own table.
 */
#include "app/TrevikError.h"
#include "ui/LanguageDispatcher.h"
#include "ui/TraduzChave.h"
#include "ui/TranslationTable.h"

#include <QObject>
#include <QVariant>
#include <gtest/gtest.h>
#include <memory>

using namespace trevik;

namespace {

// The rows are chosen for their edge cases. btnDiagnostico has no Spanish text, and lblMsgUsuario
// stands under both captions and untranslated, where untranslated must win. In grpOpcoes the "e"
// is written \x65 because a hex escape takes in all the hex digits that follow: "\xB5es" would be
// read as \xB5e and an "s".
const QByteArray kTable =
    QByteArrayLiteral("section\tkey\tPT\tEN\tES\tID\n"
                      "captions\tTfrmTeste\tSelecionador\tSelector\tSelector\tTfrmTeste\n"
                      "captions\tbtnTools\tFerramentas\tTools\tConfiguraciones\tbtnTools\n"
                      "captions\tbtnDiagnostico\tDiagn\xC3\xB3stico\tDiagnosis\t\tbtnDiagnostico\n"
                      "captions\tgrpOpcoes\tOp\xC3\xA7\xC3\xB5\x65s\tOptions\tOpciones\tgrpOpcoes\n"
                      "captions\tlblMsgUsuario\tMensagem\tMessage\tMensaje\tlblMsgUsuario\n"
                      "strings\tstrErro\tErro\tError\tError\tstrErro\n"
                      "untranslated\tlblMsgUsuario\t\t\t\t\n");

// A control as core code sees it: a plain object with a caption property.
QObject* control(QObject* parent, const char* name, const char* property = "text")
{
    // The parent owns the object and deletes it. The caption "design" marks a control no table has
    // written to, and setProperty() adds the property dynamically, as QObject declares none of
    // that name.
    auto* object = new QObject(parent);
    object->setObjectName(name);
    object->setProperty(property, QStringLiteral("design"));
    return object;
}

QString caption(const QObject& root, const char* name, const char* property = "text")
{
    // findChild() doesn't consider the root itself, so its name is compared first. A name that
    // isn't found gives "<missing>", which fails the comparison instead of dereferencing null.
    const QObject* object = root.objectName() == name ? &root : root.findChild<QObject*>(name);
    return object ? object->property(property).toString() : QStringLiteral("<missing>");
}

class TranslationSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        silDispatcher().setLanguage("PT");
        screen.setObjectName("TfrmTeste");
        screen.setProperty("windowTitle", QString());
        // The buttons sit one level below the root, so apply() has to go deeper than the direct
        // children to reach them.
        auto* panel = control(&screen, "pnlMenuBottom");
        control(panel, "btnTools");
        control(panel, "btnDiagnostico");
        control(panel, "lblMsgUsuario");
        // Has no row in the table, unlike grpOpcoes, whose caption is in "title" instead of
        // "text".
        control(&screen, "lblEquipamento");
        control(&screen, "grpOpcoes", "title");
    }
    void TearDown() override { silDispatcher().setLanguage("PT"); }

    std::shared_ptr<const TranslationTableData> data =
        std::make_shared<const TranslationTableData>(TranslationTableData::parse(kTable, "TfrmTeste.tsv"));
    // As a member of the fixture it outlives the tables, which the test bodies create as locals.
    QObject screen;
};

struct CaptionCase
{
    const char* language;
    const char* control;
    const char* property;
    QString expected;
};

TEST_F(TranslationSwitchTest, SwitchingRewritesTheCaptionsOfTheTree)
{
    TranslationTable table(data, "TfrmTeste");
    table.apply(&screen);
    // The order matters, because all cases run on the same screen. An empty cell keeps the caption
    // found there: Spanish after English leaves "Diagnosis", while Spanish after Portuguese, in
    // the last case, leaves "Diagnóstico". ID writes the control's own name.
    const CaptionCase cases[] = {
        {"PT", "btnTools", "text", "Ferramentas"},
        {"PT", "TfrmTeste", "windowTitle", "Selecionador"},
        {"PT", "btnDiagnostico", "text", QString::fromUtf8("Diagnóstico")},
        {"PT", "grpOpcoes", "title", QString::fromUtf8("Opções")},
        {"EN", "btnTools", "text", "Tools"},
        {"EN", "TfrmTeste", "windowTitle", "Selector"},
        {"EN", "grpOpcoes", "title", "Options"},
        {"EN", "btnDiagnostico", "text", "Diagnosis"},
        {"ES", "btnTools", "text", "Configuraciones"},
        {"ES", "btnDiagnostico", "text", "Diagnosis"}, // empty cell: the caption before the switch stays
        {"ID", "btnTools", "text", "btnTools"},
        {"PT", "btnDiagnostico", "text", QString::fromUtf8("Diagnóstico")},
        {"ES", "btnDiagnostico", "text", QString::fromUtf8("Diagnóstico")},
    };
    for (const CaptionCase& c : cases) {
        silDispatcher().setLanguage(c.language);
        EXPECT_EQ(table.language(), c.language);
        EXPECT_EQ(caption(screen, c.control, c.property), c.expected) << c.language << " " << c.control;
    }
}

TEST_F(TranslationSwitchTest, LeavesUntranslatedAndUnlistedControlsAlone)
{
    TranslationTable table(data, "TfrmTeste");
    table.apply(&screen);
    // Written after apply(), as a program would at run time. With no row for this control, the
    // switches below must not bring back "design".
    screen.findChild<QObject*>("lblEquipamento")->setProperty("text", QStringLiteral("Mirbel - SP 108"));
    for (const char* language : {"EN", "ES", "PT"}) {
        silDispatcher().setLanguage(language);
        EXPECT_EQ(caption(screen, "lblMsgUsuario"), "design") << language;
        EXPECT_EQ(caption(screen, "lblEquipamento"), "Mirbel - SP 108") << language;
        EXPECT_EQ(caption(screen, "pnlMenuBottom"), "design") << language;
    }
}

TEST_F(TranslationSwitchTest, TheSameCodeTwiceChangesNothing)
{
    TranslationTable table(data, "TfrmTeste");
    table.apply(&screen);
    silDispatcher().setLanguage("EN");
    int signals = 0;
    QObject listener; // goes before signals does, and takes the connection with it
    QObject::connect(&silDispatcher(), &LanguageDispatcher::languageChanged, &listener, [&] { ++signals; });
    // A probe: if setting the same language rewrote the tree, this text would turn back into
    // "Tools". The lower-case "en" counts as the same code.
    screen.findChild<QObject*>("btnTools")->setProperty("text", QStringLiteral("written by code"));
    silDispatcher().setLanguage("EN");
    silDispatcher().setLanguage("en");
    EXPECT_EQ(caption(screen, "btnTools"), "written by code");
    EXPECT_EQ(signals, 0);
    silDispatcher().setLanguage("ES");
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(caption(screen, "btnTools"), "Configuraciones");
}

TEST_F(TranslationSwitchTest, AnUnknownCodeIsRefusedAndChangesNothing)
{
    TranslationTable table(data, "TfrmTeste");
    table.apply(&screen);
    silDispatcher().setLanguage("EN");
    // "PTX" begins with a valid code, so comparing only the first two letters would let it
    // through. A refused code must leave the dispatcher, the table and the captions as they were.
    for (const char* code : {"", "FR", "PTX", "1"})
        EXPECT_THROW(silDispatcher().setLanguage(code), TrevikError) << code;
    EXPECT_EQ(silDispatcher().language(), "EN");
    EXPECT_EQ(table.language(), "EN");
    EXPECT_EQ(caption(screen, "btnTools"), "Tools");
}

TEST_F(TranslationSwitchTest, ATableCreatedAfterASwitchStartsInTheCurrentLanguage)
{
    silDispatcher().setLanguage("ES");
    TranslationTable table(data, "TfrmTeste");
    EXPECT_EQ(table.language(), "ES");
    // apply() treats an empty cell differently from a switch. Here it replaces "design" with the
    // Portuguese text, where a switch would leave the caption as it is.
    table.apply(&screen);
    EXPECT_EQ(caption(screen, "btnTools"), "Configuraciones");
    // No Spanish text: the screen shows its Portuguese design caption.
    EXPECT_EQ(caption(screen, "btnDiagnostico"), QString::fromUtf8("Diagnóstico"));
}

TEST_F(TranslationSwitchTest, ControlsCreatedLaterAreAppliedOnRequestAndFollowLaterSwitches)
{
    TranslationTable table(data, "TfrmTeste");
    table.apply(&screen);
    silDispatcher().setLanguage("EN");
    // Nothing tells the table about new children, so this one keeps "design" until apply() is
    // called on it. It shares its name with the button in the panel, which is why it is checked
    // through its pointer and not through caption().
    QObject* later = control(&screen, "btnTools");
    EXPECT_EQ(later->property("text").toString(), "design");
    table.apply(later);
    EXPECT_EQ(later->property("text").toString(), "Tools");
    QObject popup; // a window outside the screen's tree
    control(&popup, "grpOpcoes", "title");
    table.apply(&popup);
    EXPECT_EQ(caption(popup, "grpOpcoes", "title"), "Options");
    silDispatcher().setLanguage("ES");
    EXPECT_EQ(later->property("text").toString(), "Configuraciones");
    EXPECT_EQ(caption(popup, "grpOpcoes", "title"), "Opciones");
}

TEST_F(TranslationSwitchTest, EveryLinkedTableSwitchesAndDestroyedOnesAndRootsAreForgotten)
{
    TranslationTable first(data, "TfrmTeste");
    first.apply(&screen);
    auto second = std::make_unique<TranslationTable>(data, "TfrmTeste");
    {
        // Destroyed at the end of the block while its table lives on; the next switch must not
        // touch it.
        QObject gone;
        control(&gone, "btnTools");
        second->apply(&gone);
    }
    QObject other;
    control(&other, "btnTools");
    second->apply(&other);
    silDispatcher().setLanguage("EN");
    EXPECT_EQ(first.language(), "EN");
    EXPECT_EQ(second->language(), "EN");
    EXPECT_EQ(caption(other, "btnTools"), "Tools");
    // With its table gone, "other" no longer follows and keeps the English caption, while the
    // first table goes on switching the screen.
    second.reset();
    silDispatcher().setLanguage("ES");
    EXPECT_EQ(caption(screen, "btnTools"), "Configuraciones");
    EXPECT_EQ(caption(other, "btnTools"), "Tools");
}

TEST_F(TranslationSwitchTest, AScreenLaidInsideAnotherKeepsItsOwnTable)
{
    TranslationTable outer(data, "TfrmTeste");
    outer.apply(&screen);
    const auto viewData = std::make_shared<const TranslationTableData>(TranslationTableData::parse(
        "section\tkey\tPT\tEN\tES\tID\ncaptions\tsmbVoltar\tVoltar\tBack\tVolver\tsmbVoltar\n",
        "TfrmVista.tsv"));
    TranslationTable inner(viewData, "TfrmVista");
    // The view lies inside the tree of the outer table. Once the inner table has been applied to
    // it, the outer one must stop at its edge, or the view's btnTools would become "Tools" on the
    // switch. The inner table has no row for that name, so "design" stays.
    QObject* view = control(screen.findChild<QObject*>("pnlMenuBottom"), "TfrmVista");
    QObject* sameName = control(view, "btnTools");
    control(view, "smbVoltar");
    inner.apply(view);
    silDispatcher().setLanguage("EN");
    EXPECT_EQ(sameName->property("text").toString(), "design");
    EXPECT_EQ(caption(*view, "smbVoltar"), "Back");
    // findChild() looks at direct children before going deeper, so this finds the panel's button
    // and not the one in the view.
    EXPECT_EQ(caption(screen, "btnTools"), "Tools");
}

TEST_F(TranslationSwitchTest, TheScreenTitleRowMatchesTheClassNameToo)
{
    // It has no object name, so the title row can match only through the class name, "QObject".
    QObject unnamed;
    unnamed.setProperty("windowTitle", QString());
    const auto titled = std::make_shared<const TranslationTableData>(TranslationTableData::parse(
        "section\tkey\tPT\tEN\tES\tID\ncaptions\tQObject\tJanela\tWindow\tVentana\tQObject\n",
        "QObject.tsv"));
    TranslationTable byClass(titled, "QObject");
    byClass.apply(&unnamed);
    EXPECT_EQ(unnamed.property("windowTitle").toString(), "Janela");
}

TEST_F(TranslationSwitchTest, TraduzChaveFollowsTheSwitch)
{
    TranslationTable table(data, "TfrmTeste");
    // No apply() is needed here: TraduzChave() reads the table, not the object tree.
    EXPECT_EQ(TraduzChave(table, "strErro"), "Erro");
    silDispatcher().setLanguage("EN");
    EXPECT_EQ(TraduzChave(table, "strErro"), "Error");
    EXPECT_EQ(silDispatcher().languages(), (QStringList{"PT", "EN", "ES", "ID"}));
}

} // namespace
