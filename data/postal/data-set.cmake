# SPDX-License-Identifier: GPL-3.0-or-later
# Writes its texts through the region set's record-texts.mjs.
velundo_data_set(NAME postal SCRIPT generate.mjs DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../regions/record-texts.mjs)
