import QtQuick

// The card shown while the set data loads: a frosted card with a spinning ring and one line.
Item {
    id: root
    opacity: 0
    Component.onCompleted: opacity = 1
    Behavior on opacity { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

    Shadow {
        target: card
        cornerRadius: card.radius
        blurRadius: 32
        verticalOffset: 12
        shapeOpacity: card.color.a
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 672) // 42rem
        height: 160
        radius: 16
        color: Theme.frostedFill
        border.width: 1
        border.color: Theme.frostedBorder

        Column {
            anchors.centerIn: parent
            spacing: 16

            Item {
                id: spinner
                width: 40; height: 40
                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.role: Accessible.Animation
                Accessible.name: qsTr("Loading")

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: 4
                    border.color: Theme.spinnerTrack
                }
                Canvas {
                    anchors.fill: parent
                    onPaint: {
                        const ctx = getContext("2d")
                        ctx.reset()
                        ctx.lineWidth = 4
                        ctx.lineCap = "round"
                        ctx.strokeStyle = Theme.spinnerArc
                        ctx.beginPath()
                        ctx.arc(width / 2, height / 2, width / 2 - 2, 0, Math.PI / 2)
                        ctx.stroke()
                    }
                }
                RotationAnimation on rotation {
                    from: 0; to: 360
                    duration: 1000
                    loops: Animation.Infinite
                }
            }

            Text {
                text: qsTr("Loading TFT data...")
                color: Theme.textBright
                font.pixelSize: 16
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
