#pragma once

#include <QByteArray>
#include <QString>

namespace trevik::swf {

// A small ActionScript 2 byte-code assembler: just what the demo movies' scripts use.
class SwfActions
{
public:
    SwfActions& pushString(const QString& text);
    SwfActions& pushInt(int value);
    SwfActions& pushDouble(double value);
    SwfActions& op(int code); // an action without arguments
    SwfActions& getVariable() { return op(0x1C); }
    SwfActions& setVariable() { return op(0x1D); }
    SwfActions& defineLocal() { return op(0x3C); }
    SwfActions& getMember() { return op(0x4E); }
    SwfActions& setMember() { return op(0x4F); }
    SwfActions& callMethod() { return op(0x52); }
    SwfActions& newObject() { return op(0x40); }
    SwfActions& equals() { return op(0x49); }
    SwfActions& logicalNot() { return op(0x12); }
    SwfActions& multiply() { return op(0x0C); }
    SwfActions& getProperty() { return op(0x22); }
    SwfActions& setProperty() { return op(0x23); }
    SwfActions& pop() { return op(0x17); }
    SwfActions& append(const SwfActions& more)
    {
        m_code.append(more.m_code);
        return *this;
    }
    // Skips body when the value on the stack is true.
    SwfActions& ifTrueSkip(const SwfActions& body);
    // Pushes an anonymous function without parameters.
    SwfActions& pushFunction(const SwfActions& body);

    const QByteArray& code() const { return m_code; }
    // The code with the end-of-actions mark, ready for a DoAction tag.
    QByteArray finished() const { return m_code + QByteArray(1, '\0'); }

private:
    SwfActions& withArgument(int code, const QByteArray& argument);
    QByteArray m_code;
};

} // namespace trevik::swf
