/* SPDX-License-Identifier: GPL-3.0-or-later */
/* Puts the stand-in game's .board section at 0x01005000, the page where the
   game keeps its board, after the program's code and data; the gap is
   filled, so the image stays one run of pages. Should the code ever grow
   past that page, the link fails ("invalid assignment to location
   counter"). */
SECTIONS {
  .board BLOCK(__section_alignment__) : {
    . = ABSOLUTE(0x01005000);
    KEEP(*(.board))
  }
} INSERT AFTER .data;
