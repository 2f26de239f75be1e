import QtQuick

// A picture with rounded corners, drawn without shaders so that it looks the same on every scene
// graph backend. Nothing is drawn while the picture loads or when it fails to load.
Canvas {
    id: picture
    property url source
    property real radius: 6
    property bool loaded: false

    visible: loaded
    renderTarget: Canvas.Image
    antialiasing: true
    Accessible.ignored: true

    function load() {
        loaded = false
        if (source.toString() === "")
            return
        if (isImageLoaded(source)) {
            loaded = true
            requestPaint()
        } else {
            loadImage(source)
        }
    }

    onSourceChanged: load()
    Component.onCompleted: load()
    onImageLoaded: {
        loaded = isImageLoaded(source)
        requestPaint()
    }
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (!loaded)
            return
        ctx.beginPath()
        ctx.roundedRect(0, 0, width, height, radius, radius)
        ctx.clip()
        ctx.drawImage(source, 0, 0, width, height)
    }
}
