import QtQuick

// An item: its icon with its border treatment and its name.
RowContent {
    id: view

    slides: true
    leading: ItemIcon {
        item: view.row.item
        size: "sm"
    }
    titleLine: RowTitle {
        objectName: "rowTitle"
        text: view.row.title
        secondName: view.row.englishName
        color: view.titleColor
    }
    trailing: RowButtons {
        row: view.row
        highlighted: view.highlighted
        hovered: view.hovered
    }
}
