#include "views/ListFilter.h"

namespace trevik {

void ListFilter::setLinhas(const QList<QStringList>& linhas)
{
    m_linhas.clear();
    m_linhas.reserve(linhas.size());
    for (const QStringList& cells : linhas)
        m_linhas.append(dobra(cells.join(QLatin1Char('\n'))));
}

bool ListFilter::tecla(int key, const QString& text)
{
    if (key == Qt::Key_Escape || key == Qt::Key_Backspace) {
        if (m_texto.isEmpty())
            return false;
        if (key == Qt::Key_Escape)
            m_texto.clear();
        else
            m_texto.chop(1);
    } else {
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        if (m_texto.isEmpty() && !text.at(0).isLetterOrNumber())
            return false;
        m_texto += text;
    }
    m_dobrado = dobra(m_texto);
    return true;
}

bool ListFilter::aceita(int linha) const
{
    if (m_dobrado.isEmpty())
        return true;
    return linha >= 0 && linha < m_linhas.size() && m_linhas.at(linha).contains(m_dobrado);
}

QString ListFilter::dobra(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    }
    return folded.toCaseFolded();
}

} // namespace trevik
