// Slots for a control's signals that skip those it sends from its own
// destructor.  Leaving its parent there, it gives up focus and visual focus
// and says so, but by then it is no longer of its class: a slot that read it
// as its control would read what is already gone.
#pragma once

#include <QtQuick/private/qquickitem_p.h>

template <typename Receiver>
auto unlessDestroying(QQuickItem *control, Receiver *receiver, void (Receiver::*slot)())
{
    return [control, receiver, slot] {
        if (!QQuickItemPrivate::get(control)->inDestructor)
            (receiver->*slot)();
    };
}
