# The install time against the payload's bytes, from script/bench's growth table.
# Called as: gnuplot -e "data='growth.dat'; out='install-growth.png'" growth.gnuplot
# Columns of data: case files MB install-ms minus-pauses-ms xcopy-ms nsis-ms ("-" when the NSIS peer was not
# measured). The 19-file rows (banks scaled x1, x2,
# x4) are drawn as lines; the 32-file row (another folder: the modules again) as single points.
set terminal png size 800,500
set output out
set title "quon-setup.exe: install time against payload size"
set xlabel "payload installed (MB)"
set ylabel "time (ms)"
set key below
set grid
set xrange [0:*]
set yrange [0:*]
nineteen(col) = (column(2) == 19 ? column(col) : 1/0)
other(col) = (column(2) != 19 ? column(col) : 1/0)
plot data using 3:(nineteen(4)) with linespoints lc 1 pt 7 title "Next to completion box (19 files)", \
     data using 3:(nineteen(5)) with linespoints lc 2 pt 5 title "minus the 128 ms pauses", \
     data using 3:(nineteen(6)) with linespoints lc 3 pt 9 title "cmd /c xcopy of the same files", \
     data using 3:(nineteen(7)) with linespoints lc 4 pt 11 title "NSIS installer of the same payload", \
     data using 3:(other(4)) with points lc 1 pt 6 ps 2 title "32 files (another folder)", \
     data using 3:(other(5)) with points lc 2 pt 4 ps 2 notitle, \
     data using 3:(other(6)) with points lc 3 pt 8 ps 2 notitle, \
     data using 3:(other(7)) with points lc 4 pt 10 ps 2 notitle
