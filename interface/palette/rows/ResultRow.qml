import QtQuick

// One result row of any kind, chosen by `row.kind`. It draws the row's content only: the list entry
// around it (highlight fill and ring, hover fill, choosing on click or Enter) is the palette's.
//
// Inputs:
//   row          the map of RowServices::row() (C++, presentation/row_variant.h) for the record:
//                kind ("champion", "item", "augment", "trait", "comp", "gameinfo", "resource"), id,
//                name, title, imageUrl, unlockable, costColor, traitNames, typeLabel, subtitle,
//                pill {label, fill, text, border}, tier and rating (pill maps, empty when none),
//                compTier {label, bottom, top} (empty when none), iconKey, iconColor,
//                units [{championId, championName, cost, stars, items}], unlockConditions,
//                hasFavoriteButton, favorite, link {url, hideWindowFirst} (empty when none),
//                slidesOnHover, accessibleLabel, item {id, imageUrl, isRadiant} (item rows).
//   highlighted  the palette's highlight is on this row.
//   hovered      the pointer is over the row (and not suppressed).
//
// What a row does without being chosen goes through the singleton RowServices: the star calls
// RowServices.toggleFavorite, the outside-link button RowServices.openLink (hiding the window first except
// for comps), a portrait's click RowServices.selectChampion. Their clicks never reach the entry, so the row
// is not chosen. The star reads RowServices.isFavorite, so it follows the favorites at once.
Item {
    id: resultRow
    property var row: ({})
    property bool highlighted: false
    property bool hovered: false

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    Accessible.name: row.accessibleLabel !== undefined ? row.accessibleLabel : ""

    Loader {
        id: loader
        width: parent.width
        sourceComponent: {
            switch (resultRow.row.kind) {
            case "champion": return championRow
            case "item": return itemRow
            case "augment": return augmentRow
            case "trait": return traitRow
            case "comp": return compRow
            case "gameinfo": return gameInfoRow
            case "resource": return resourceRow
            default: return null
            }
        }
    }

    Component {
        id: championRow
        ChampionRow { row: resultRow.row; highlighted: resultRow.highlighted; hovered: resultRow.hovered }
    }
    Component {
        id: itemRow
        ItemRow { row: resultRow.row; highlighted: resultRow.highlighted; hovered: resultRow.hovered }
    }
    Component {
        id: augmentRow
        AugmentRow { row: resultRow.row; highlighted: resultRow.highlighted; hovered: resultRow.hovered }
    }
    Component {
        id: traitRow
        TraitRow { row: resultRow.row; highlighted: resultRow.highlighted; hovered: resultRow.hovered }
    }
    Component {
        id: compRow
        CompRow { row: resultRow.row; highlighted: resultRow.highlighted; hovered: resultRow.hovered }
    }
    Component {
        id: gameInfoRow
        GameInfoRow { row: resultRow.row; highlighted: resultRow.highlighted; hovered: resultRow.hovered }
    }
    Component {
        id: resourceRow
        ResourceRow { row: resultRow.row; highlighted: resultRow.highlighted; hovered: resultRow.hovered }
    }
}
