/*
 * Keeps an enabled and a highlighted flag for each option button, in two arrays that share one
 * index. Callers pass object names, which indexOf turns into that index; an unknown name gives -1
 * and reads as neither enabled nor highlighted. Choosing a system rewrites the enabled flags and
 * leaves the highlight alone.
 */
#include "selection/OptionButtons.h"

#include "selection/TSelecao.h"

namespace trevik {
namespace {

// The values are positions in names() and in both arrays, so the two orders must change together:
// "btnFalhas" stands third there and Falhas is 2.
enum Button {
    Diagnostico,
    Esquema,
    Falhas,
    Conectores,
    Componentes,
    Caracteristicas,
    Verificacoes,
    Sintomas,
    Sinais
};

} // namespace

const QStringList& OptionButtons::names()
{
    static const QStringList list = {QStringLiteral("btnDiagnostico"),  QStringLiteral("btnEsquema"),
                                     QStringLiteral("btnFalhas"),       QStringLiteral("btnConectores"),
                                     QStringLiteral("btnComponentes"),  QStringLiteral("btnCaracteristicas"),
                                     QStringLiteral("btnVerificacoes"), QStringLiteral("btnSintomas"),
                                     QStringLiteral("btnSinais")};
    return list;
}

OptionButtons::OptionButtons() = default;

int OptionButtons::indexOf(const QString& name) const
{
    return int(names().indexOf(name));
}

void OptionButtons::ListarOpcoes(const TSelecao& selecao)
{
    // Without a system the flags keep their earlier values. With one, all nine are assigned below,
    // so nothing remains from the system chosen before.
    if (!selecao.IsSistema())
        return;
    const TSistema& s = selecao.Sistema;
    m_enabled[Diagnostico] = true;
    m_enabled[Caracteristicas] = true;
    m_enabled[Conectores] = true;
    // A group number of 0 or less means no information: 12 enables the button, 0 or -1 disables
    // it.
    m_enabled[Esquema] = s.id_grupo_ee > 0;
    m_enabled[Falhas] = s.codigo_grupo_falhas > 0;
    m_enabled[Componentes] = s.id_grupo_componentes > 0;
    m_enabled[Verificacoes] = s.id_grupo_verificacoes > 0;
    m_enabled[Sintomas] = s.id_grupo_sintomas > 0;
    m_enabled[Sinais] = s.id_grupo_terminais_sinais > 0;
}

void OptionButtons::DesabilitaBotoesOpcoes()
{
    m_enabled.fill(false);
    m_enabled[Caracteristicas] = true;
    ResetBotoesOpcao();
}

void OptionButtons::ResetBotoesOpcao()
{
    m_highlighted.fill(false);
}

void OptionButtons::Destaca(const QString& name)
{
    // Cleared first, so an unknown name or the connectors button also removes the previous
    // highlight.
    ResetBotoesOpcao();
    const int i = indexOf(name);
    if (i >= 0 && i != Conectores)
        m_highlighted[size_t(i)] = true;
}

bool OptionButtons::enabled(const QString& name) const
{
    const int i = indexOf(name);
    return i >= 0 && m_enabled[size_t(i)];
}

bool OptionButtons::highlighted(const QString& name) const
{
    const int i = indexOf(name);
    return i >= 0 && m_highlighted[size_t(i)];
}

} // namespace trevik
