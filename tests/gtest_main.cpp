// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the logic tests with the real embedded texts installed, so that tests
// can check the generated data; fixture tests install their own store.

#include "texts/embedded_texts.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    velundo::InstallEmbeddedTexts();
    return RUN_ALL_TESTS();
}
