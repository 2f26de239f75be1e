import QtQuick
import Qorvid.Palette

// The kind pill and the hover buttons at a row's right end: the favorite star and the outside link.
// The buttons show only while the pointer is over the row; the comp row's star also stays while the comp
// is a favorite.
Row {
    id: buttons
    property rowValue row
    property bool highlighted: false
    property bool hovered: false
    property pillValue pillStyle: row.pill
    property bool starStaysForFavorite: false
    readonly property bool favorite: {
        RowServices.favoritesRevision
        return row.hasFavoriteButton && RowServices.isFavorite(row.id)
    }
    readonly property bool hasLink: row.link.url.length > 0

    spacing: 4

    Pill {
        objectName: "kindPill"
        anchors.verticalCenter: parent.verticalCenter
        pillStyle: buttons.pillStyle
    }
    Item {
        width: 4
        height: 1
    }
    RowIconButton {
        objectName: "favoriteButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: buttons.row.hasFavoriteButton
        active: buttons.hovered || (buttons.starStaysForFavorite && buttons.favorite)
        text: buttons.favorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
        onClicked: RowServices.toggleFavorite(buttons.row.kind, buttons.row.id, buttons.row.name)

        StarIcon {
            objectName: "favoriteStar"
            anchors.centerIn: parent
            filled: buttons.favorite
            color: buttons.favorite ? RowStyles.favoriteStar : RowStyles.plainStar
        }
    }
    RowIconButton {
        objectName: "linkButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: buttons.hasLink
        active: buttons.hovered
        text: qsTr("Open in browser")
        onClicked: RowServices.openLink(buttons.row.link.url, buttons.row.link.hideWindowFirst)

        Icon {
            anchors.centerIn: parent
            name: "ExternalLink"
            color: parent.hovered ? Theme.textWhite : Theme.textMuted
        }
    }
}
