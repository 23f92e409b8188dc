#include "views/widgets/JobReportForm.h"

#include "views/widgets/SmallForm.h"

namespace trevik {

std::optional<JobDetails> askJobDetails(QWidget* owner, const JobDetails& last)
{
    SmallForm form(QStringLiteral("JobReportForm"), QStringLiteral("JobReport"), owner);
    form.addLine(QStringLiteral("edtCliente"), QStringLiteral("lblCliente"), 120, last.customer);
    form.addLine(QStringLiteral("edtPlaca"), QStringLiteral("lblPlaca"), 20, last.plate);
    form.addLine(QStringLiteral("edtQuilometragem"), QStringLiteral("lblQuilometragem"), 20, last.odometer);
    form.addText(QStringLiteral("memObservacoes"), QStringLiteral("lblObservacoes"), 4000, last.notes);
    form.addButtons(QStringLiteral("btnVisualizar"), QStringLiteral("btnCancelar"));
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return JobDetails{form.value(QStringLiteral("edtCliente")).trimmed(),
                      form.value(QStringLiteral("edtPlaca")).trimmed(),
                      form.value(QStringLiteral("edtQuilometragem")).trimmed(),
                      form.value(QStringLiteral("memObservacoes")).trimmed()};
}

} // namespace trevik
