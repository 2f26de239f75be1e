import QtQuick

// The soft shadow under a rounded `target`, a sibling placed before it: a nine-patch drawn once in C++
// (image://shadow) and stretched, so that no shader is compiled at run time. `shapeOpacity` is how opaque
// the target's own fill is, as a shadow is only as dark as what casts it.
BorderImage {
    required property Item target
    property int cornerRadius: 0
    property int blurRadius: 8
    property real verticalOffset: 0
    property color color: Theme.shadow
    property real shapeOpacity: 1

    // The image is square with one stretched pixel between its borders.
    readonly property int edge: Math.max(0, (sourceSize.width - 1) / 2)
    readonly property color cast: Qt.rgba(color.r, color.g, color.b, color.a * shapeOpacity)

    x: target.x - blurRadius
    y: target.y - blurRadius + verticalOffset
    width: target.width + 2 * blurRadius
    height: target.height + 2 * blurRadius
    border { left: edge; right: edge; top: edge; bottom: edge }
    source: "image://shadow/" + cornerRadius + "/" + blurRadius + "/" + cast
    cache: true
}
