# SPDX-License-Identifier: GPL-3.0-or-later
velundo_data_set(NAME postal SCRIPT generate.mjs)
