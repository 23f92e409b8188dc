// Arbitrary bytes as the shop header's three stored values (one a line): reading never crashes and gives
// either an empty header or one whose fields are within their limits, which writes and reads back the same;
// and the same bytes typed into the form store what the form's tidying makes of them (unless the file is one
// the INI engine refuses to rewrite).
#include "FuzzCheck.h"
#include "app/IniWriteError.h"
#include "ui/TDezoFlx.h"
#include "views/ShopHeader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using trevik::ShopHeader;
using trevik::fuzz::check;

namespace {

bool withinLimits(const ShopHeader& h)
{
    const auto clean = [](const QString& text, bool multiline) {
        for (const QChar c : text) {
            if (c.category() == QChar::Other_Control && !(multiline && c == QLatin1Char('\n')))
                return false;
        }
        return true;
    };
    return h.name.size() <= ShopHeader::kMaxName && h.address.size() <= ShopHeader::kMaxAddress &&
           h.phone.size() <= ShopHeader::kMaxPhone && clean(h.name, false) && clean(h.address, true) &&
           clean(h.phone, false);
}

// False when the store refuses the write (a file whose encoding the INI engine does not know): the header
// stored before is then still the one read.
bool written(const ShopHeader& header, trevik::TDezoFlx& settings)
{
    const ShopHeader before = ShopHeader::read(settings);
    try {
        header.write(settings);
        return true;
    } catch (const trevik::IniWriteError&) {
        check(ShopHeader::read(settings) == before);
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/fuzz_shop_header-XXXXXX")
                                 : QDir::tempPath() + "/fuzz_shop_header-XXXXXX");
    const QString path = dir.filePath(QStringLiteral("settings.ini"));
    const QList<QByteArray> values =
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\n');
    QByteArray ini = "[Oficina]\r\n";
    const char* const keys[] = {"Nome", "Endereco", "Telefone"};
    for (int i = 0; i < 3 && i < values.size(); ++i)
        ini += QByteArray(keys[i]) + '=' + values.at(i) + "\r\n";
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ini) != ini.size())
            return 0;
    }
    trevik::TDezoFlx settings(path);
    const ShopHeader stored = ShopHeader::read(settings);
    check(withinLimits(stored));
    if (!written(stored, settings))
        return 0;
    check(ShopHeader::read(settings) == stored.tidied());

    const auto typed = [&](int i) { return i < values.size() ? QString::fromUtf8(values.at(i)) : QString(); };
    const ShopHeader form{typed(0), typed(1), typed(2)};
    if (!written(form, settings))
        return 0;
    const ShopHeader back = ShopHeader::read(settings);
    check(back == form.tidied() && withinLimits(back));
    return 0;
}
