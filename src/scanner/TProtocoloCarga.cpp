// The program load exchange of TProtocolo.
#include "scanner/OperationScope.h"
#include "scanner/TProtocolo.h"

namespace trevik {
namespace {

// A full image of 65536 bytes takes 4096 pieces when each is written whole.
constexpr int kImagePiece = 16;
constexpr int kLoadAcknowledgementWaitMs = 4000;
constexpr int kStartupConfirmationWaitMs = 10000;

} // namespace

TResposta TProtocolo::selectStoredProgram(int system)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : storedProgramExchange(system);
}

// Success is a 55 frame whose data is B3; an acknowledgement of another command does not end the
// wait.
TResposta TProtocolo::storedProgramExchange(int system)
{
    requestStoredProgram(system);
    return waitAcknowledgement(ScannerCommand::StoredProgram, kLoadAcknowledgementWaitMs);
}

TResposta TProtocolo::startImageTransfer()
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : imageStart();
}

TResposta TProtocolo::imageStart()
{
    sendCommand(ScannerCommand::ImageTransfer);
    return waitAcknowledgement(ScannerCommand::ImageTransfer, kLoadAcknowledgementWaitMs);
}

int TProtocolo::sendImagePiece(const QByteArray& image, int offset)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? 0 : imagePiece(image, offset);
}

int TProtocolo::imagePiece(const QByteArray& image, int offset)
{
    // The last piece is what remains: 40 bytes go out as 16, 16 and 8. At the end of the image the
    // size is 0 and sendRaw returns 0 without writing.
    return sendRaw(image.constData() + offset, std::min<int>(kImagePiece, image.size() - offset));
}

// One scope covers the acknowledgement, the pause and all the pieces, so no other operation can
// put bytes between them.
TResposta TProtocolo::transferImage(const QByteArray& image, const std::function<void(int sent)>& progress)
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : imageExchange(image, progress);
}

TResposta TProtocolo::imageExchange(const QByteArray& image, const std::function<void(int sent)>& progress)
{
    const TResposta started = imageStart();
    if (started != TResposta::OK)
        return started;
    // Reported before the pause, so the caller can show that the transfer has begun.
    if (progress)
        progress(0);
    pause(m_pauses.beforeImageMs);
    for (int offset = 0; offset < image.size();) {
        const int written = imagePiece(image, offset);
        if (written <= 0)
            return TResposta::ERRO_AO_ENVIAR_DADOS;
        // Advances by what was written, not by the piece size: if 10 of 16 bytes go out from
        // offset 16, the next piece starts at 26.
        offset += written;
        if (progress)
            progress(offset);
        // Events run here, user input included, but an operation they start is refused while the
        // caller's scope lasts.
        vSerial->pump(PumpMode::AllEvents);
    }
    return TResposta::OK;
}

TResposta TProtocolo::finishLoad()
{
    const OperationScope scope(m_depth);
    return scope.refused() ? TResposta::NONE : closingExchange();
}

TResposta TProtocolo::closingExchange()
{
    // Passing true makes a rejected image end the wait as FLX_INVALIDO; 0F is sent only once the
    // program has announced itself.
    const TResposta started = waitAnnouncement(true);
    if (started != TResposta::OK)
        return started;
    sendCommand(ScannerCommand::StartupConfirmation);
    QString ignored;
    return waitReply(ScannerCommand::StartupConfirmation, ignored, kStartupConfirmationWaitMs);
}

TResposta TProtocolo::loadProgram(int system, const QByteArray& image,
                                  const std::function<void(int sent)>& progress)
{
    const OperationScope scope(m_depth);
    if (scope.refused())
        return TResposta::NONE;
    // Calls the bodies, since the public steps would be refused under this scope. For types loaded
    // by system code, image is not used and progress is not called.
    const TResposta loaded =
        loadsBySystemCode(equipmentType()) ? storedProgramExchange(system) : imageExchange(image, progress);
    return loaded == TResposta::OK ? closingExchange() : loaded;
}

} // namespace trevik
