/*
 * Fills a SQLite catalogue with made-up rows, in amounts that follow from a number of models.
 * write() works out the table sizes, creates the schema and hands each table to a Writer with a
 * lambda that turns a row number into that row's values. No randomness is involved: values come
 * from division and remainder of the row number, so equal model counts give equal rows. Tables
 * refer to each other only through this arithmetic, so a divisor or range changed in one table
 * usually has to change in its partners too.
 */
#include "lib/SyntheticCatalogue.h"

#include "catalogue/CatalogueSchema.h"
#include "catalogue/SqliteDatabase.h"
#include "catalogue/SqliteStatement.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace trevik {
namespace {

const char* const kWords[] = {"sensor",  "circuito", "sinal",  "tensão",  "válvula",
                              "relé",    "atuador",  "módulo", "pressão", "temperatura",
                              "rotação", "injetor",  "bobina", "sonda",   "chicote"};

// Since 31 % 15 is 1 and 17 % 15 is 2, the word index is (seed + 2 * i) % 15: seed 3 with count 2
// takes words 3 and 5, "tensão relé". Up to 15 words come out without a repeat, and seeds 15 apart
// give the same text. The seed must not be negative, and the 15 must equal the length of kWords.
QString words(qint64 seed, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += QLatin1Char(' ');
        text += QString::fromUtf8(kWords[(seed * 31 + i * 17) % 15]);
    }
    return text;
}

// Inserts generated rows table by table and keeps one running count across all tables for the
// progress callback. It holds the database and the callback by reference, so both must outlive it.
class Writer
{
public:
    Writer(SqliteDatabase& db, qint64 totalRows, const SyntheticCatalogue::Progress& progress)
        : m_db(db), m_total(totalRows), m_progress(progress)
    {
    }

    // The INSERT names no columns, so row must return one value for each column of the table, in
    // schema order, and the same number of values for any index.
    void rows(const QString& table, qint64 count, const std::function<QVariantList(qint64)>& row)
    {
        if (count <= 0)
            return;
        // Row 0 is generated early because its length sets the number of placeholders; the loop
        // then reuses it instead of building it again.
        const QVariantList first = row(0);
        QStringList places;
        for (qsizetype i = 0; i < first.size(); ++i)
            places.append(QStringLiteral("?"));
        SqliteStatement insert(
            m_db.handle(),
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, places.join(QLatin1Char(','))));
        for (qint64 i = 0; i < count; ++i) {
            insert.bind(i == 0 ? first : row(i));
            insert.step();
            // The increment stands first so that rows are counted even without a callback. Reports
            // come at multiples of 8192 over all tables, so the last rows may go unreported.
            if (++m_done % 8192 == 0 && m_progress)
                m_progress(m_done, m_total, table);
        }
    }

private:
    SqliteDatabase& m_db;
    qint64 m_total;
    qint64 m_done = 0;
    const SyntheticCatalogue::Progress& m_progress;
};

} // namespace

QString SyntheticCatalogue::benchFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/catalogue-bench-20000.db");
}

// Only the file's existence is tested: a file already there is kept, whatever number of models it
// was written with.
void SyntheticCatalogue::writeUnlessPresent(const QString& fileName, int models)
{
    if (QFileInfo::exists(fileName))
        return;
    std::fprintf(stderr, "writing a synthetic catalogue with %d models to %s ...\n", models, qPrintable(fileName));
    write(fileName, models);
}

void SyntheticCatalogue::write(const QString& fileName, int models, const Progress& progress)
{
    // At least one make, because MODELOS divides by this number: 20000 models give 100 makes, 150
    // models give 1.
    const int makes = models / 200 > 0 ? models / 200 : 1;
    const int systems = systemCount(models);
    const int groups = groupCount(models);
    const qint64 associations = qint64(models) * kSystemsPerModel;
    const qint64 faults = qint64(groups) * kFaultsPerGroup;
    // An estimate used for progress only. The 6 is 1 + 2 + 2 + 1 rows per association over four
    // tables and the 5 is 1 + 3 + 1 rows per fault; the other factors are rounded, and the small
    // fixed-size tables are left out.
    const qint64 total = associations * 6 + faults * 5 + qint64(groups) * 200 + systems * 40;

    SqliteDatabase db = SqliteDatabase::openOrCreate(fileName);
    db.exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN"));
    db.exec(CatalogueSchema::sql());
    Writer w(db, total, progress);

    w.rows("MONTADORAS", makes, [](qint64 i) -> QVariantList {
        return {i + 1, QStringLiteral("MONTADORA %1").arg(i + 1, 3, 10, QLatin1Char('0')), "S",
                i % 10 == 0 ? "S" : "N"};
    });
    w.rows("assoc_empresa_montadora", makes, [](qint64 i) -> QVariantList { return {0, i + 1}; });
    w.rows("MODELOS", models, [&](qint64 i) -> QVariantList {
        return {i + 1, i % makes + 1, QStringLiteral("MODELO %1 %2").arg(i + 1).arg(words(i, 1)), "S", "N"};
    });
    w.rows("SISTEMAS", systems, [](qint64 i) -> QVariantList {
        return {i + 1, QStringLiteral("SISTEMA %1 %2{v%3}").arg(i + 1).arg(words(i, 2)).arg(i % 7), "S", "N"};
    });
    // Every group identifier of an association comes from the same index, so each view finds rows.
    w.rows("ASSOCIACAO_MODELO_GRUPOS", associations, [&](qint64 i) -> QVariantList {
        // Each model owns kSystemsPerModel consecutive rows. The later tables that pair models
        // with systems repeat this division and the systemOf() call, which is what makes their
        // pairs match these.
        const int model = int(i / kSystemsPerModel) + 1;
        const int system = systemOf(model, int(i % kSystemsPerModel), models);
        // 7919 is prime, so unless groups is a multiple of it, any run of groups consecutive rows
        // reaches each group once. With 1000 groups, rows 0, 1 and 2 get groups 1, 920 and 839.
        const qint64 g = (i * 7919) % groups + 1;
        return {model,
                system,
                QString::number(1990 + i % 30),
                i % 4 == 0 ? QStringLiteral("--") : QString::number(2020 + i % 5),
                g,
                g,
                g,
                g,
                g,
                i % 3 == 0 ? 1 : 0,
                g,
                g,
                g,
                g,
                g,
                g,
                g,
                i % 2 ? QStringLiteral("B%1").arg(i % 9) : QStringLiteral("--"),
                model * 10 + i % 10,
                system};
    });
    w.rows("CARACTERISTICAS", groups, [](qint64 i) -> QVariantList {
        return {i + 1, QStringLiteral("local_%1.swf").arg(i + 1),
                QStringLiteral("conector_%1.swf").arg(i + 1)};
    });
    w.rows("FALHAS", faults, [](qint64 i) -> QVariantList {
        // The code counts from 1 but the P number from 0, so code 1 of each group is P0000.
        return {i / kFaultsPerGroup + 1, i % kFaultsPerGroup + 1,
                QStringLiteral("P%1").arg(i % kFaultsPerGroup, 4, 10, QLatin1Char('0'))};
    });
    w.rows("TRADUCAO_FALHAS", faults * 3, [](qint64 i) -> QVariantList {
        // Three rows per fault, one per language: row 7 is fault 2 in language 2. The words are
        // seeded with the fault, not the row, so the three titles share them.
        const qint64 fault = i / 3;
        return {fault / kFaultsPerGroup + 1, fault % kFaultsPerGroup + 1, i % 3 + 1,
                QStringLiteral("Falha %1 do %2 - idioma %3")
                    .arg(fault % kFaultsPerGroup + 1)
                    .arg(words(fault, 4))
                    .arg(i % 3 + 1)};
    });
    w.rows("INFO_FALHAS", faults, [](qint64 i) -> QVariantList {
        return {i / kFaultsPerGroup + 1, i % kFaultsPerGroup + 1,
                QStringLiteral("Verifique o %1.¤Meça a %2 entre os pinos %3 e %4 com a ignição ligada.")
                    .arg(words(i, 3), words(i + 1, 2))
                    .arg(i % 40)
                    .arg(i % 41),
                i % 2 ? QStringLiteral("falha_%1.swf").arg(i % kFaultsPerGroup + 1) : QString(), QVariant()};
    });
    w.rows("SINTOMAS", qint64(groups) * 20, [](qint64 i) -> QVariantList {
        return {i / 20 + 1, QStringLiteral("SINTOMA %1 %2").arg(words(i, 2)).arg(i % 20),
                QStringLiteral("Verifique o %1.").arg(words(i, 6))};
    });
    w.rows("VERIFICACOES", qint64(groups) * 20, [](qint64 i) -> QVariantList {
        return {i / 20 + 1,
                i % 20 + 1,
                QStringLiteral("VERIFICAÇÃO %1 %2").arg(words(i, 2)).arg(i % 20),
                QStringLiteral("Meça o %1.").arg(words(i, 8)),
                QStringLiteral("verif_%1.swf").arg(i % 20 + 1),
                i % 5 == 0 ? QStringLiteral("video_%1.swf").arg(i % 20 + 1) : QString(),
                QStringLiteral("Observe o sinal.")};
    });
    w.rows("VERIFICACOES_SINAIS", qint64(systems) * 40, [](qint64 i) -> QVariantList {
        // Halving the remainder gives check numbers 1 to 20 twice each, the same range as in
        // VERIFICACOES: rows 0 and 1 give 1, rows 38 and 39 give 20.
        return {i / 40 + 1, (i % 40) / 2 + 1, QStringLiteral("Sinal do %1.").arg(words(i, 3)),
                QStringLiteral("sinal_%1.swf").arg(i % 40)};
    });
    w.rows("TERMINAIS_SINAIS", qint64(groups) * 40, [](qint64 i) -> QVariantList {
        return {i / 40 + 1, QString::number(i % 40 + 1), QStringLiteral("Terminal do %1").arg(words(i, 2)),
                QStringLiteral("Sinal esperado do %1.").arg(words(i, 5)),
                QStringLiteral("term_%1.swf").arg(i % 40 + 1)};
    });
    w.rows("COMPONENTES", qint64(groups) * 30, [](qint64 i) -> QVariantList {
        return {i / 30 + 1,
                QString::number(i % 3 + 1),
                QStringLiteral("COMPONENTE %1 %2").arg(words(i, 2)).arg(i % 30),
                QStringLiteral("Descrição do %1.").arg(words(i, 6)),
                QStringLiteral("foto_%1.swf").arg(i % 30),
                QStringLiteral("video_%1.swf").arg(i % 30),
                QStringLiteral("Vídeo do componente."),
                QStringLiteral("sinal_%1.swf").arg(i % 30),
                QStringLiteral("verif_%1.swf").arg(i % 30),
                QStringLiteral("Meça o %1.").arg(words(i, 4))};
    });
    w.rows("ESQUEMA_ELETRICO", qint64(groups) * 5, [](qint64 i) -> QVariantList {
        // Pages go in backwards, P05 first and P01 last, so insertion order differs from name
        // order.
        return {i / 5 + 1, QStringLiteral("P%1.swf").arg(5 - i % 5, 2, 10, QLatin1Char('0'))};
    });
    w.rows("ADAPTADORES", 200, [](qint64 i) -> QVariantList {
        return {i + 1, QStringLiteral(" ADAPTADOR %1 ").arg(i + 1), QStringLiteral("adap_%1.jpg").arg(i + 1)};
    });
    w.rows("SISTEMA_ADAPTADOR", associations * 2, [&](qint64 i) -> QVariantList {
        const qint64 a = i / 2;
        const int model = int(a / kSystemsPerModel) + 1;
        // Odd rows give each pair adapter 50, even rows one of 1 to 199. Where a % 199 is 49 both
        // rows are identical, so the table has to accept duplicates.
        return {systemOf(model, int(a % kSystemsPerModel), models), model, i % 2 ? 50 : a % 199 + 1};
    });
    w.rows("PROGRAMACAO_MULTIADAPTADOR", 300, [](qint64 i) -> QVariantList {
        return {i + 1,
                i % 50 == 0 ? QStringLiteral("FFFFFFFF")
                            : QStringLiteral("%1").arg(0x10000000 + i * 4099, 8, 16).toUpper(),
                i % 200 + 1};
    });
    w.rows("PROGRAMACAO_MODELO_SISTEMA", associations * 2, [&](qint64 i) -> QVariantList {
        const qint64 a = i / 2;
        const int model = int(a / kSystemsPerModel) + 1;
        // a * 2 + i % 2 is i again, so the two rows of an association get neighbouring numbers,
        // wrapping after the 300 rows of PROGRAMACAO_MULTIADAPTADOR.
        return {model, systemOf(model, int(a % kSystemsPerModel), models), (a * 2 + i % 2) % 300 + 1};
    });
    w.rows("INFO_FLX", systems, [](qint64 i) -> QVariantList {
        return {i + 1, QStringLiteral("SIS_%1.FLX").arg(i + 1)};
    });
    w.rows("SISTEMA_POR_BLOCO", associations, [&](qint64 i) -> QVariantList {
        const int model = int(i / kSystemsPerModel) + 1;
        return {systemOf(model, int(i % kSystemsPerModel), models), model, 2000 + i % 20};
    });
    w.rows("ASSOCIACAO_GRUPO_AJUSTES", qint64(groups) * 10, [](qint64 i) -> QVariantList {
        return {i / 10 + 1, i % 100 + 1};
    });
    // 100 adjustments in three languages, matching the i % 100 + 1 above; the actuator tables
    // below pair up the same way.
    w.rows("TRADUCAO_AJUSTES", 300, [](qint64 i) -> QVariantList {
        return {i / 3 + 1, i % 3 + 1, QStringLiteral("Ajuste do %1").arg(words(i / 3, 2))};
    });
    w.rows("ASSOCIACAO_GRUPO_ATUADORES", qint64(groups) * 10, [](qint64 i) -> QVariantList {
        return {i / 10 + 1, i % 100 + 1};
    });
    w.rows("TRADUCAO_ATUADORES", 300, [](qint64 i) -> QVariantList {
        return {i / 3 + 1, i % 3 + 1, QStringLiteral("Teste do %1").arg(words(i / 3, 2))};
    });
    w.rows("PARAMETROS_POR_GRUPO", qint64(groups) * 20, [](qint64 i) -> QVariantList {
        // 13 shares no factor with 400, so the 20 parameters of a group are all different. The 400
        // is also the range of the parameter names and units below.
        return {i / 20 + 1, (i * 13) % 400 + 1};
    });
    w.rows("VISUALGRAPH", qint64(groups) * 10, [](qint64 i) -> QVariantList {
        // The explicit QVariants keep 0 an integer; a plain 0 : 0.5 choice would turn both into
        // double.
        return {i / 10 + 1, (i * 17) % 400 + 1, i % 2 ? QVariant(0) : QVariant(0.5),
                i % 2 ? QVariant(5000) : QVariant(12.345)};
    });
    w.rows("TRADUCAO_PARAMETRO", 1200, [](qint64 i) -> QVariantList {
        return {i / 3 + 1, i % 3 + 1, QStringLiteral("PARÂMETRO %1 %2").arg(i / 3 + 1).arg(words(i / 3, 2))};
    });
    w.rows("UNIDADE_DOS_PARAMETROS", 400, [](qint64 i) -> QVariantList { return {i + 1, i % 20 + 1}; });
    w.rows("TRADUCAO_UNIDADES", 60, [](qint64 i) -> QVariantList {
        return {i / 3 + 1, i % 3 + 1, QStringLiteral("u%1").arg(i / 3)};
    });
    db.exec(QStringLiteral("COMMIT"));
}

} // namespace trevik
