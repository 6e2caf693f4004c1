# SPDX-License-Identifier: GPL-3.0-or-later
velundo_data_set(NAME readings SCRIPT generate.mjs DEPENDS ${CMAKE_SOURCE_DIR}/texts/catalogue.h)
