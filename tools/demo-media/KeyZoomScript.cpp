/*
 * Builds the byte code that installs a key listener which rescales one sprite. A handler body is
 * assembled first, one test per key, then wrapped in a function and registered with Key. The
 * caller gets the bytes with the end mark already added.
 */
#include "KeyZoomScript.h"

#include "SwfActions.h"

namespace trevik::swf {

namespace {
enum Property { XScale = 2, YScale = 3 };

// if (c == key) { target._xscale *= factor; target._yscale *= factor; }, or = 100 when reset.
SwfActions onKey(const QString& target, int key, double factor, bool reset)
{
    SwfActions scale;
    for (int property : {XScale, YScale}) {
        // Target and property index go below the new value, the order setProperty pops them in.
        scale.pushString(target).pushInt(property);
        if (reset)
            scale.pushInt(100);
        else
            scale.pushString(target).pushInt(property).getProperty().pushDouble(factor).multiply();
        scale.setProperty();
    }
    SwfActions test;
    // The test is negated because ifTrueSkip jumps over the scaling when its value is true, here
    // when another key was pressed.
    test.pushString("c").getVariable().pushInt(key).equals().logicalNot().ifTrueSkip(scale);
    return test;
}
} // namespace

QByteArray keyZoomScript(const QString& target)
{
    // var listener = new Object(); listener.onKeyDown = function() { var c = Key.getCode(); ... };
    // Key.addListener(listener);
    SwfActions handler;
    handler.pushString("c").pushInt(0).pushString("Key").getVariable().pushString("getCode").callMethod().defineLocal();
    handler.append(onKey(target, 107, 1.25, false));
    // 0.8 undoes 1.25 exactly: 100 to 125 and back to 100.
    handler.append(onKey(target, 109, 0.8, false));
    handler.append(onKey(target, 97, 1, true));

    SwfActions script;
    script.pushString("keyListener").pushInt(0).pushString("Object").newObject().setVariable();
    script.pushString("keyListener").getVariable().pushString("onKeyDown").pushFunction(handler).setMember();
    script.pushString("keyListener").getVariable().pushInt(1).pushString("Key").getVariable()
        .pushString("addListener").callMethod().pop();
    return script.finished();
}

} // namespace trevik::swf
