import QtQuick
import Qorvid.Palette

// The star of the favorite buttons, drawn from the icon set's star outline so that it can also be
// filled: filled in `color` for a favorite, outlined otherwise.
Canvas {
    id: star
    property bool filled: false
    property color color: RowStyles.plainStar
    property real size: 16

    implicitWidth: size
    implicitHeight: size
    antialiasing: true
    renderTarget: Canvas.Image
    Accessible.ignored: true

    onFilledChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.scale(width / 24, height / 24)
        ctx.lineWidth = 2
        ctx.lineJoin = "round"
        ctx.lineCap = "round"
        ctx.strokeStyle = star.color
        ctx.fillStyle = star.color
        ctx.path = "M11.525 2.295a.53.53 0 0 1 .95 0l2.31 4.679a2.12 2.12 0 0 0 1.595 1.16l5.166.756a.53.53 0 0 1 "
                 + ".294.904l-3.736 3.638a2.12 2.12 0 0 0-.611 1.878l.882 5.14a.53.53 0 0 1-.771.56l-4.618-2.428a2.12 "
                 + "2.12 0 0 0-1.973 0L6.396 21.01a.53.53 0 0 1-.77-.56l.881-5.139a2.12 2.12 0 0 0-.611-1.879L2.16 "
                 + "9.795a.53.53 0 0 1 .294-.906l5.165-.755a2.12 2.12 0 0 0 1.597-1.16z"
        if (star.filled)
            ctx.fill()
        ctx.stroke()
    }
}
