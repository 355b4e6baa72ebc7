#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

// Fonts and painting on images need a QGuiApplication; the tests run it on
// the offscreen platform (set by the test environment).
class GuiApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { application_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "quandrel-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};

inline ::testing::Environment* const guiApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);
