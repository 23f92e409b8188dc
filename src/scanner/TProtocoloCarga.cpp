// The program load exchange of TProtocolo.
#include "app/EventPump.h"
#include "scanner/OperationScope.h"
#include "scanner/TProtocolo.h"

namespace trevik {
namespace {

constexpr int kImagePiece = 16;

} // namespace

bool TProtocolo::CarregaPorCodigoDeSistema() const
{
    return filtroDePortas(tipoEquip()) == TTipo::tsNEW;
}

TResposta TProtocolo::SelecionaProgramaArmazenado(int sistema)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : selectStoredProgram(sistema);
}

TResposta TProtocolo::selectStoredProgram(int sistema)
{
    requestStoredProgram(sistema);
    return waitReply(QStringLiteral("55"), QStringLiteral("B3"), 4000);
}

TResposta TProtocolo::TransfereImagem(const QByteArray& image, const std::function<void(int sent)>& progress)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : transferImage(image, progress);
}

TResposta TProtocolo::transferImage(const QByteArray& image, const std::function<void(int sent)>& progress)
{
    enviaComando(QStringLiteral("2F"));
    const TResposta started = waitReply(QStringLiteral("55"), QStringLiteral("2F"), 4000);
    if (started != TResposta::OK)
        return started;
    if (progress)
        progress(0);
    pause(m_pauses.beforeImageMs);
    for (int offset = 0; offset < image.size();) {
        const int written =
            sendRaw(image.constData() + offset, std::min<int>(kImagePiece, image.size() - offset));
        if (written <= 0)
            return TResposta::ERRO_AO_ENVIAR_DADOS;
        offset += written;
        if (progress)
            progress(offset);
        pumpEvents();
    }
    return TResposta::OK;
}

TResposta TProtocolo::ConcluiCarga()
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : finishLoad();
}

TResposta TProtocolo::finishLoad()
{
    const TResposta started = waitAnnouncement(true);
    if (started != TResposta::OK)
        return started;
    enviaComando(QStringLiteral("0F"));
    return waitReply(QStringLiteral("0F"), QString(), 10000);
}

TResposta TProtocolo::TrocaDeCarga(int sistema, const QByteArray& image,
                                   const std::function<void(int sent)>& progress)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    const TResposta loaded =
        CarregaPorCodigoDeSistema() ? selectStoredProgram(sistema) : transferImage(image, progress);
    return loaded == TResposta::OK ? finishLoad() : loaded;
}

} // namespace trevik
