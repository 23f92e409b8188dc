#pragma once

#include "app/InformationRecords.h"
#include "views/JobDetails.h"
#include "views/ShopHeader.h"

#include <QDateTime>
#include <QString>

namespace trevik {

class JobMarks;
class TSelecao;
class TranslationTable;

// One job report: the shop, when it was made, the vehicle as chosen, the form's fields and the marked
// faults, symptoms and verifications in the order of their lists.
struct JobReport
{
    ShopHeader shop;
    QDateTime madeAt;
    QString make;
    QString model;
    QString system; // the name with its years, as the systems list shows it
    JobDetails details;
    TListaFalhas faults;
    TListaSintomas symptoms;
    TListaVerificacoes verifications;

    static JobReport compose(const ShopHeader& shop, const TSelecao& selection, const JobMarks& marks,
                             const JobDetails& details, const QDateTime& madeAt);

    // The page's content as rich text, labels from table (JobReport) in its language; every outside text
    // is escaped. The faults are rows of a table whose heading repeats at the top of each page.
    QString html(const TranslationTable& table) const;
};

} // namespace trevik
