import QtQuick
import QtQuick.Templates as T
import org.zorvan.tessaro as Tessaro

// The entering page slides in by half the view's width while it fades in;
// the leaving page slides half a width the other way while it fades out.
T.StackView {
    id: control

    component Slide: NumberAnimation {
        property: "x"
        duration: Tessaro.Units.longDuration
        easing.type: Easing.OutCubic
    }
    component Fade: NumberAnimation {
        property: "opacity"
        duration: Tessaro.Units.longDuration
        easing.type: Easing.OutCubic
    }

    pushEnter: Transition {
        Slide { from: (control.mirrored ? -0.5 : 0.5) * control.width; to: 0 }
        Fade { from: 0; to: 1 }
    }
    pushExit: Transition {
        Slide { from: 0; to: (control.mirrored ? -0.5 : 0.5) * -control.width }
        Fade { from: 1; to: 0 }
    }
    popEnter: Transition {
        Slide { from: (control.mirrored ? -0.5 : 0.5) * -control.width; to: 0 }
        Fade { from: 0; to: 1 }
    }
    popExit: Transition {
        Slide { from: 0; to: (control.mirrored ? -0.5 : 0.5) * control.width }
        Fade { from: 1; to: 0 }
    }
    replaceEnter: Transition {
        Slide { from: (control.mirrored ? -0.5 : 0.5) * control.width; to: 0 }
        Fade { from: 0; to: 1 }
    }
    replaceExit: Transition {
        Slide { from: 0; to: (control.mirrored ? -0.5 : 0.5) * -control.width }
        Fade { from: 1; to: 0 }
    }
}
