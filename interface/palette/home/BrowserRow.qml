import QtQuick
import Qorvid.Palette

// A row of "Jump Back In" or "Favorites": the history glyph or a filled star, the record's picture,
// its name and the pill of its type.
ListEntry {
    id: row
    objectName: "browserRow"
    property string name
    property string typePill
    property string glyph
    property url imageUrl

    implicitHeight: 48
    accessibleName: name + ", " + typePill

    Item {
        id: marker
        width: 16
        height: 16
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        StarIcon {
            anchors.fill: parent
            visible: row.glyph === "Star"
            filled: true
            color: RowStyles.favoriteStar
        }
        Icon {
            visible: row.glyph !== "Star"
            name: row.glyph
            size: 16
        }
    }
    RoundedImage {
        id: picture
        objectName: "browserRowPicture"
        width: 32
        height: 32
        radius: 6
        anchors.left: marker.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        source: row.imageUrl
    }
    Text {
        objectName: "browserRowName"
        // Beside the picture while one shows (its stand-in too), never over it.
        anchors.left: picture.visible ? picture.right : marker.right
        anchors.leftMargin: 12
        anchors.right: pill.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: row.textColor
        font.pixelSize: Theme.textBody
        font.weight: Font.Medium
    }
    Pill {
        id: pill
        objectName: "browserRowPill"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        label: row.typePill
        pillStyle: RowStyles.kindPill()
    }
}
