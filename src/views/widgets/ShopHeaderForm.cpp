/*
 * Lets the user edit the shop's name, address and phone in a modal form, which comes back after a
 * failed write until the write succeeds or the user cancels.
 */
#include "views/widgets/ShopHeaderForm.h"

#include "app/IniWriteError.h"
#include "ui/GeneralErrorReport.h"
#include "ui/TraduzChave.h"
#include "views/ShopHeader.h"
#include "views/widgets/SmallForm.h"

namespace trevik {

void editShopHeader(QWidget* owner, TDezoFlx& settings, UserPrompts& prompts)
{
    ShopHeader shown = ShopHeader::read(settings);
    for (;;) {
        // Each pass builds a new form from shown: the stored values at first, the typed ones after
        // a failed write.
        SmallForm form(QStringLiteral("ShopHeaderForm"), QStringLiteral("JobReport"), owner);
        form.addLine(QStringLiteral("edtNomeOficina"), QStringLiteral("lblNomeOficina"), ShopHeader::kMaxName,
                     shown.name);
        form.addText(QStringLiteral("memEndereco"), QStringLiteral("lblEndereco"), ShopHeader::kMaxAddress,
                     shown.address);
        form.addLine(QStringLiteral("edtTelefone"), QStringLiteral("lblTelefone"), ShopHeader::kMaxPhone,
                     shown.phone);
        form.addButtons(QStringLiteral("btnSalvar"), QStringLiteral("btnCancelar"));
        if (form.exec() != QDialog::Accepted)
            return;
        // Taken over before the write, so an exception from it does not lose what was typed.
        shown = {form.value(QStringLiteral("edtNomeOficina")), form.value(QStringLiteral("memEndereco")),
                 form.value(QStringLiteral("edtTelefone"))};
        try {
            shown.write(settings);
            return;
        } catch (const IniWriteError& error) {
            // The form still exists here, and its table supplies the message text. Exceptions of
            // other types leave the function.
            reportError(
                prompts,
                TraduzChave(form.table(), QStringLiteral("strOficinaNaoGravada")).arg(error.message()));
        }
    }
}

} // namespace trevik
