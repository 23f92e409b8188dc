#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace trevik {

// Type-to-filter of the list view: the rows whose texts contain what was typed, letter case and accents
// ignored ("injecao" finds "INJEÇÃO").
class ListFilter
{
public:
    // The texts of each row (code and title), in row order.
    void setLinhas(const QList<QStringList>& linhas);
    // One key press (a Qt::Key and the text it types). A letter or digit starts the filter; once started,
    // any printable text extends it; Backspace removes the last character; Escape clears it. True when
    // the key belongs to the filter (it then goes no further), also when it left the filter as it was.
    bool tecla(int key, const QString& text);
    void limpa()
    {
        m_texto.clear();
        m_dobrado.clear();
    }

    const QString& texto() const { return m_texto; }
    bool ativo() const { return !m_texto.isEmpty(); }
    // Whether row i shows with the current filter; every row shows while it is empty.
    bool aceita(int linha) const;

    // Lower case without accents, for comparing.
    static QString dobra(const QString& text);

private:
    QStringList m_linhas; // folded, the cells of a row joined by a line break
    QString m_texto;
    QString m_dobrado;
};

} // namespace trevik
