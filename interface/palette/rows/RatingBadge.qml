import QtQuick
import Qorvid.Palette

// An augment's rating letter ("S" to "D") as a 24 px square badge in the rating's colors; nothing for
// any other rating.
Rectangle {
    id: badge
    property string rating
    readonly property pillValue badgeStyle: RowStyles.ratingBadge(rating)

    visible: badgeStyle.label.length > 0
    implicitWidth: 24
    implicitHeight: 24
    radius: 6
    color: visible ? badgeStyle.fill : "transparent"
    border.width: 1
    border.color: visible ? badgeStyle.border : "transparent"
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Rating %1").arg(rating)

    Text {
        anchors.centerIn: parent
        text: badge.rating
        textFormat: Text.PlainText
        color: badge.visible ? badge.badgeStyle.text : "transparent"
        font.pixelSize: 12
        font.weight: Font.Bold
    }
}
