// The module's 51 documents, in qmldir order: the 50 alphabetical types, then
// SearchField, which lives in a resource tree of its own.
#pragma once

#define ZORVAN_DESKTOP_TREE_DOCUMENTS(X) \
    X(BusyIndicator) X(Button) X(CheckBox) X(CheckDelegate) X(ComboBox) X(Container) \
    X(Control) X(DelayButton) X(Dial) X(Dialog) X(DialogButtonBox) X(Drawer) X(Frame) \
    X(GroupBox) X(HorizontalHeaderView) X(ItemDelegate) X(Label) X(Menu) X(MenuBar) \
    X(MenuBarItem) X(MenuItem) X(MenuSeparator) X(Page) X(PageIndicator) X(Pane) X(Popup) \
    X(ProgressBar) X(RadioButton) X(RadioDelegate) X(RangeSlider) X(RoundButton) X(ScrollBar) \
    X(ScrollView) X(Slider) X(SpinBox) X(SplitView) X(StackView) X(SwipeDelegate) X(Switch) \
    X(SwitchDelegate) X(TabBar) X(TabButton) X(TextArea) X(TextField) X(ToolBar) X(ToolButton) \
    X(ToolSeparator) X(ToolTip) X(TreeViewDelegate) X(VerticalHeaderView)

#define ZORVAN_DESKTOP_DOCUMENTS(X) ZORVAN_DESKTOP_TREE_DOCUMENTS(X) X(SearchField)
