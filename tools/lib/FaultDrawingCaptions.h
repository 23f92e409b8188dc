#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct sqlite3;

namespace trevik {

// The three passes, none with a value to bind.
struct FaultDrawingCaptionsSql
{
    static const QString Associacao;
    static const QString Falhas;
    static const QString TraducaoFalhas;
};

// The caption of a fault drawing: the PC code and title of the fault that an association of its
// description group leads to. Read with three straight passes and looked up in memory, because
// asking the associations once per drawing grows with drawings × associations.
class FaultDrawingCaptions
{
public:
    explicit FaultDrawingCaptions(sqlite3* db);

    // The first association of the group (in catalogue order) whose fault groups hold the code
    // decides, the lower group code first; a null text when none does or its code or title is empty.
    QString caption(qint64 descriptionGroup, qint64 scannerCode) const;

private:
    QHash<qint64, QList<qint64>> m_faultGroups;       // description group → fault groups
    QHash<QPair<qint64, qint64>, QString> m_captions; // (fault group, scanner code) → caption
};

} // namespace trevik
