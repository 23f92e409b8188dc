#pragma once

#include <QString>

#include <stdexcept>

namespace trevik {

// Base of the program's own errors. They travel up to the action that caused them; the general error
// report shows message() in a box and the program goes on.
class TrevikError : public std::runtime_error
{
public:
    explicit TrevikError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    const QString& message() const noexcept { return m_message; }

private:
    QString m_message;
};

} // namespace trevik
