// The remembered device values and the hidden labels that mirror them.

#include "VnDeviceState.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(RememberedText, TheMirrorShowsEveryValueFromWhenItIsSet)
{
    VnRememberedText value;
    value.Set("stp");  // no mirror yet: remembered all the same
    EXPECT_EQ(value.Text(), "stp");

    QWidget window;
    auto* label = new QLabel("old", &window);
    value.SetMirror(label);
    EXPECT_EQ(label->text(), "stp") << "a new mirror shows the value at once";
    value.Set("mstp");
    EXPECT_EQ(value.Text(), "mstp");
    EXPECT_EQ(label->text(), "mstp");
    EXPECT_EQ(value.Mirror(), label);

    // Written by someone else, the label does not change what is remembered.
    label->setText("unchanged");
    EXPECT_EQ(value.Text(), "mstp");
}

TEST(RememberedText, ALabelDestroyedFirstIsNoLongerWritten)
{
    VnRememberedText value;
    {
        QLabel label;
        value.SetMirror(&label);
    }
    EXPECT_EQ(value.Mirror(), nullptr);
    value.Set("enabled");
    EXPECT_EQ(value.Text(), "enabled");
}

TEST(DeviceState, EachValueHasItsOwnMirror)
{
    QWidget window;
    auto* rmon = new QLabel(&window);
    auto* stp = new QLabel(&window);
    VnDeviceState state;
    state.rmonState.SetMirror(rmon);
    state.stpVersion.SetMirror(stp);
    state.rmonState.Set("disabled");
    state.stpVersion.Set("rstp");
    EXPECT_EQ(rmon->text(), "disabled");
    EXPECT_EQ(stp->text(), "rstp");
}

}  // namespace
