#pragma once

#include <QString>

#include <stdexcept>

namespace trevik {

// Base of the program's own errors. They travel up to the action that caused them; the general error
// report shows userMessage() in a box and the program goes on.
class TrevikError : public std::runtime_error
{
public:
    explicit TrevikError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    // An error whose technical account (message: for the log and the tools) is no text for a shop.
    TrevikError(const QString& message, const QString& userMessage) : TrevikError(message)
    {
        m_userMessage = userMessage;
    }

    // What happened, in the program's words.
    const QString& message() const noexcept { return m_message; }
    // What the user is told: in the interface language when the error gave one, else the message.
    const QString& userMessage() const noexcept
    {
        return m_userMessage.isEmpty() ? m_message : m_userMessage;
    }

private:
    QString m_message;
    QString m_userMessage;
};

} // namespace trevik
