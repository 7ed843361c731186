# The table of script/bench from its rounds file (lines: CASE ROUND NAME VALUE). Each ratio is taken in the
# round that measured both the figure and its floor; the table shows their medians with min and max.
# Variables: reps, quick, largest (the largest installed file), files (files of the main installation),
# growth (CASE FILES BYTES lines), sections (NAME SIZE of the exe), plotdata (written for the plot),
# pictures and manifest (bytes of the non-payload resources), peer (1: the NSIS peer's rounds are there, as
# cases named peer-CASE, paired with the setup's round by round).

function sort_values(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) {
        t = a[i]
        for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]
        a[j + 1] = t
    }
}

# Median, min and max of the values of key (CASE SUBSCRIPT NAME) over the rounds, into stat[].
function stats(values, count, key,    a, n, i) {
    n = count[key]
    if (n == 0) { stat["med"] = stat["min"] = stat["max"] = ""; return 0 }
    for (i = 1; i <= n; i++) a[i] = values[key, i]
    sort_values(a, n)
    stat["min"] = a[1]
    stat["max"] = a[n]
    stat["med"] = n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    return n
}

function add(key, value) { series[key, ++nseries[key]] = value }

function value(c, r, name) { return ((c, r, name) in v) ? v[c, r, name] : "" }

# One line of the side-by-side table: the setup's median, the peer's, the median ratio of the rounds.
function beside(label, key, unit, target,    line) {
    if (!stats(series, nseries, key)) { printf "%-52s %s\n", label, "not measured"; return }
    line = sprintf("%-52s %10s", label, fmt(stat["med"], unit))
    stats(series, nseries, key "_peer")
    line = line sprintf(" %9s", fmt(stat["med"], unit))
    stats(series, nseries, key "_vs")
    line = line sprintf(" %6.2f [%.2f-%.2f]", stat["med"], stat["min"], stat["max"])
    if (target == "") printf "%s  report only\n", line
    else printf "%s  <= %.2f  %s\n", line, target, stat["med"] <= target ? "met" : "NOT met"
}

function fmt(x, unit) {
    if (x == "") return "-"
    if (unit == "MB") return sprintf("%.1f", x / 1048576)
    if (unit == "KB") return sprintf("%.1f", x / 1024)
    return sprintf("%.0f", x)
}

function row(label, key, unit, floorkey, target, reportonly,    line, met) {
    if (!stats(series, nseries, key)) { printf "%-44s %s\n", label, "not measured"; return }
    line = sprintf("%-44s %9s %9s %9s", label, fmt(stat["med"], unit), fmt(stat["min"], unit), fmt(stat["max"], unit))
    if (floorkey == "") {
        met = stat["med"] <= target ? "met" : "NOT met"
        printf "%s %10s %18s  <= %s KB  %s\n", line, "-", "-", target / 1024, met
        return
    }
    stats(series, nseries, floorkey)
    line = line sprintf(" %10s", fmt(stat["med"], unit))
    stats(series, nseries, key "_ratio")
    line = line sprintf(" %6.2f [%.2f-%.2f]", stat["med"], stat["min"], stat["max"])
    if (reportonly) printf "%s  report only\n", line
    else printf "%s  <= %.2f  %s\n", line, target, stat["med"] <= target ? "met" : "NOT met"
}

{ v[$1, $2, $3] = $4; rounds[$1, $2] = 1; if ($2 > maxround[$1]) maxround[$1] = $2 }

END {
    pauses_before_wizard = 13 * 128
    for (r = 1; r <= maxround["main"]; r++) {
        launch = value("main", r, "launch_ms"); empty = value("main", r, "empty_start_ms")
        if (launch != "" && empty != "") {
            add("launch", launch); add("launch_floor", pauses_before_wizard + empty)
            add("launch_ratio", launch / (pauses_before_wizard + empty))
        }
        install = value("main", r, "install_ms"); copy = value("main", r, "xcopy_ms")
        if (install != "" && copy != "") {
            net = install - files * 128
            add("install", net); add("install_floor", copy); add("install_ratio", net / copy)
        }
        peak = value("main", r, "install_private_peak_bytes"); idle = value("main", r, "idle_private_bytes")
        if (peak != "" && idle != "") {
            add("memory", peak); add("memory_floor", idle + largest); add("memory_ratio", peak / (idle + largest))
        }
        relink = value("main", r, "relink_ms"); cp = value("main", r, "payload_cp_ms")
        if (relink != "" && cp != "") {
            add("build", relink); add("build_floor", cp); add("build_ratio", relink / (cp > 0 ? cp : 1))
        }
        if (value("main", r, "phase_other_files_ms") != "") {
            add("p_until", value("main", r, "phase_until_progress_ms"))
            add("p_files", value("main", r, "phase_first_file_ms") + value("main", r, "phase_other_files_ms") - (files - 1) * 128)
            add("p_after", value("main", r, "phase_after_files_ms") - 128)
        }
        if (value("main", r, "cmd_start_ms") != "") add("cmd", value("main", r, "cmd_start_ms"))
        if (value("main", r, "empty_start_ms") != "") add("empty", value("main", r, "empty_start_ms"))
    }
    exe = value("main", 1, "exe_bytes"); carried = value("main", 1, "carried_bytes")
    if (exe != "" && carried != "") add("size", exe - carried)

    printf "== quon-setup.exe against its floors (%d round%s%s)\n", reps, reps == 1 ? "" : "s", quick ? ", small payload" : ""
    printf "%-44s %9s %9s %9s %10s %18s  %s\n", "figure", "median", "min", "max", "floor", "ratio [min-max]", "target"
    row("launch to the wizard on screen (ms)", "launch", "ms", "launch_floor", 1.15)
    row("Next to completion box, minus pauses (ms)", "install", "ms", "install_floor", 1.0)
    row("peak private memory, installing (MB)", "memory", "MB", "memory_floor", 1.10)
    row("quon-setup.exe beyond its payload (KB)", "size", "KB", "", 150 * 1024)
    row("relink after a payload change (ms)", "build", "ms", "build_floor", 0, 1)
    stats(series, nseries, "empty"); e = stat["med"]
    stats(series, nseries, "cmd"); c = stat["med"]
    printf "floors: launch = 13 x 128 ms + the empty program's start (%s ms); install = cmd /c xcopy of the %d files\n", fmt(e), files
    printf "        (of which starting cmd is %s ms); memory = the idle program with the setup's imports + %.1f MB\n", fmt(c), largest / 1048576
    printf "        (the largest file); relink = cp -r of the payload folder.\n"

    if (stats(series, nseries, "p_files")) {
        pf = stat["med"]; stats(series, nseries, "p_until"); pu = stat["med"]; stats(series, nseries, "p_after"); pa = stat["med"]
        printf "install beyond the pauses (medians): %s ms until the progress window, %s ms writing the %d files\n", fmt(pu), fmt(pf), files
        printf "        (%.1f ms a file), %s ms after the last file (progress hidden, shortcuts, completion box).\n", pf / files, fmt(pa)
    }

    # What the bytes beyond the payload are.
    if (exe != "" && carried != "") {
        listed = 0; parts = ""
        while ((getline line < sections) > 0) {
            split(line, f, " ")
            if (f[1] == ".bss") continue
            size = f[2]
            if (f[1] == ".rsrc") { size -= carried; f[1] = ".rsrc beyond the payload" }
            listed += size
            parts = parts sprintf("%s %.1f, ", f[1], size / 1024)
        }
        close(sections)
        printf "exe beyond the payload, KB: %sheaders and alignment %.1f\n", parts, (exe - carried - listed) / 1024
        printf "        (.rsrc beyond the payload: pictures %.1f KB, manifest %.1f KB, the rest the resource directory)\n", pictures / 1024, manifest / 1024
    }

    if (peer) {
        for (r = 1; r <= maxround["main"]; r++) {
            launch = value("main", r, "launch_ms"); theirs = value("peer-main", r, "launch_ms")
            if (launch != "" && theirs != "") {
                add("b_launch", launch - pauses_before_wizard); add("b_launch_peer", theirs)
                add("b_launch_vs", (launch - pauses_before_wizard) / theirs)
            }
            install = value("main", r, "install_ms"); theirs = value("peer-main", r, "install_ms")
            if (install != "" && theirs != "") {
                add("b_install", install - files * 128); add("b_install_peer", theirs)
                add("b_install_vs", (install - files * 128) / theirs)
            }
            peak = value("main", r, "install_private_peak_bytes"); theirs = value("peer-main", r, "install_private_peak_bytes")
            if (peak != "" && theirs != "") { add("b_memory", peak); add("b_memory_peer", theirs); add("b_memory_vs", peak / theirs) }
            peak = value("main", r, "install_resident_peak_bytes"); theirs = value("peer-main", r, "install_resident_peak_bytes")
            if (peak != "" && theirs != "" && theirs > 0) { add("b_resident", peak); add("b_resident_peer", theirs); add("b_resident_vs", peak / theirs) }
        }
        peerexe = value("peer-main", 1, "exe_bytes")
        if (exe != "" && carried != "" && peerexe != "") {
            add("b_size", exe - carried); add("b_size_peer", peerexe - carried)
            add("b_size_vs", (exe - carried) / (peerexe - carried))
        }
        printf "\n== quon-setup.exe beside an NSIS installer of the same payload (%d round%s, ratios round by round)\n", reps, reps == 1 ? "" : "s"
        printf "%-52s %10s %9s %18s  %s\n", "figure (medians)", "Quon Setup", "NSIS", "Quon/NSIS [min-max]", "target"
        beside("launch to the first page, beyond the 13 pauses (ms)", "b_launch", "ms", 0.9)
        beside("Next/Install to the completion box, beyond the 19 pauses", "b_install", "ms", 0.3)
        beside("exe beyond the files it carries (KB)", "b_size", "KB", 1.0)
        beside("private memory peak while installing (MB)", "b_memory", "MB", "")
        beside("resident set peak while installing (MB)", "b_resident", "MB", 2.0)
        printf "NSIS: started with /NCRC (no checksum of the whole exe); it writes the 13 modules in its files page,\n"
        printf "        the setup before its wizard. Memory's target is the floor above (the largest file beyond idle).\n"
    }

    if (quick) exit
    # Growth of the install time with the payload: bytes (scaled banks) and file count (another folder).
    printf "\n== install time against the payload (medians of %d rounds)\n", reps
    # The memory peak beside the time: with the files written from the mapped image, it should not grow with
    # the largest file.
    printf "%-8s %6s %10s %12s %14s %10s %7s %8s", "case", "files", "MB", "install ms", "minus pauses", "xcopy ms", "ratio", "peak MB"
    if (peer) printf " %9s %9s", "NSIS ms", "Quon/NSIS"
    printf "\n"
    while ((getline line < growth) > 0) {
        split(line, g, " ")
        gc = g[1]; gfiles = g[2]; gbytes = g[3]
        delete series
        delete nseries
        for (r = 1; r <= maxround[gc]; r++) {
            install = value(gc, r, "install_ms"); copy = value(gc, r, "xcopy_ms")
            if (install == "" || copy == "") continue
            add("i", install); add("n", install - gfiles * 128); add("c", copy); add("q", (install - gfiles * 128) / copy)
            if (value(gc, r, "install_private_peak_bytes") != "") add("m", value(gc, r, "install_private_peak_bytes"))
            theirs = value("peer-" gc, r, "install_ms")
            if (theirs != "") { add("p", theirs); add("pq", (install - gfiles * 128) / theirs) }
        }
        if (!stats(series, nseries, "i")) { printf "%-8s %6d %10.1f   not measured\n", gc, gfiles, gbytes / 1048576; continue }
        im = stat["med"]; stats(series, nseries, "n"); nm = stat["med"]
        stats(series, nseries, "c"); cm = stat["med"]; stats(series, nseries, "q"); qm = stat["med"]
        peak = stats(series, nseries, "m") ? sprintf("%.1f", stat["med"] / 1048576) : "-"
        printf "%-8s %6d %10.1f %12.0f %14.0f %10.0f %7.2f %8s", gc, gfiles, gbytes / 1048576, im, nm, cm, qm, peak
        pm = "-"
        if (stats(series, nseries, "p")) {
            pm = stat["med"]; stats(series, nseries, "pq")
            printf " %9.0f %9.2f", pm, stat["med"]
        } else if (peer) printf " %9s %9s", "-", "-"
        printf "\n"
        printf "%s %d %.3f %.0f %.0f %.0f %s\n", gc, gfiles, gbytes / 1048576, im, nm, cm, pm > plotdata
    }
    close(plotdata)
}
