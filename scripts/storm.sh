#!/usr/bin/env bash
# Random-input storm on the real desktop program. Starts the program on a virtual X server of its
# own with a window manager and, for SECONDS seconds, sends it up to 9 events a second: keys,
# clicks, menu openings (the notes window's too), unit choices, resizes and moves, with the
# clipboard now owned by another program and now owned by nobody. Events go only to the
# program's own windows. The sequence of choices follows from SEED alone.
#
# With --notes the storm goes mostly to the notes window and its dialogs: its folder holds text
# files of every kind the notes meet (large, CRLF, Windows-1252, read-only, hard-linked, in a
# folder that may not be written), the clipboard sometimes holds text of megabytes, and keys
# typed into the open and save dialogs load and save files. As root, the program then runs as an
# unprivileged user, for whom file permissions count.
#
# Fails when the program crashes (a signal or a non-zero exit), when it no longer converts a
# value through the clipboard afterwards, or when its memory grew by more than the bound below
# (not with --notes, where loads and pastes of megabytes make the notes grow by design).
# Usage: scripts/storm.sh [--notes] SEED SECONDS [PATH/TO/vantile]
set -euo pipefail

usage() {
    echo "usage: scripts/storm.sh [--notes] SEED SECONDS [PATH/TO/vantile]" >&2
    exit 2
}
notes_storm=false
closing_down=false  # set once the storm is over: dialogs then only get Escape
if [[ ${1:-} == --notes ]]; then
    notes_storm=true
    shift
fi
[[ $# -ge 2 && $# -le 3 && $1 =~ ^[0-9]+$ && $2 =~ ^[1-9][0-9]*$ ]] || usage
seed=$1
seconds=$2
program=${3:-$(dirname "$0")/../build/dev/app/vantile}
[[ -x $program ]] || {
    echo "storm: $program is not an executable program" >&2
    exit 2
}
program=$(realpath "$program")
for tool in Xvfb openbox xdotool xclip xprop; do
    command -v "$tool" >/dev/null || {
        echo "SKIP: $tool is not installed"
        exit 77
    }
done

# Growth of the resident memory allowed between the start and the end of the storm. Storms of
# one to ten minutes (up to 4,300 events) grew the program by 5.5 to 8.8 MiB, most of it within
# the first minute: the first opening of each window, menu, list and dialog loads fonts, styles
# and icons once; the rest is the typed notes text with its undo history and Qt's caches (the
# pixmap cache alone may hold 10 MiB). A leak of 4 KiB per event crosses the bound after about
# 4,000 events. Under AddressSanitizer the memory is its quarantine's, so the bound is not
# checked there.
readonly rss_growth_limit_kib=$((24 * 1024))
# Each event asks the X server for the program's windows first; on a two-core machine that
# leaves room for about 7 events a second.
readonly events_per_second=9
readonly screen_width=1024 screen_height=768

work=$(mktemp -d -t vantile-storm.XXXXXX)
xvfb_pid='' openbox_pid='' app_pid='' owner_pids=()
cleanup() {
    local pid
    for pid in "${owner_pids[@]}" "$app_pid" "$openbox_pid" "$xvfb_pid"; do
        [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/cwd" "$work/config" "$work/empty-path"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# The program's user: the one running the storm, or with --notes as root an unprivileged one, who
# gets a copy of the program where every user may run it (the checkout may be closed to others).
as_user=()
if $notes_storm && [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null; then
    as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups)
    chmod 755 "$work"
    mkdir "$work/bin"
    cp "$program" "$work/bin/"
    program=$work/bin/$(basename "$program")
    # The sanitizers' suppressions file lies in the checkout too: it goes beside the program.
    if [[ ${LSAN_OPTIONS:-} =~ suppressions=([^:]+) ]]; then
        cp "${BASH_REMATCH[1]}" "$work/bin/lsan-suppressions.txt"
        export LSAN_OPTIONS=${LSAN_OPTIONS/"${BASH_REMATCH[1]}"/$work/bin/lsan-suppressions.txt}
    fi
fi

# The notes' folder: text files of every kind the notes window loads and saves over.
make_note_files() {
    local cwd=$work/cwd line
    printf 'uno, "due, tre"\nquattro\n' >"$cwd/piccolo.txt"
    printf 'riga uno\r\nriga due\r\n' >"$cwd/crlf.txt"
    printf 'citt\xe0 \x80 caff\xe8\n' >"$cwd/cp1252.txt"
    for ((line = 0; line < 40000; ++line)); do printf 'riga %d, città\n' "$line"; done >"$cwd/grande.txt"
    printf 'di sola lettura\n' >"$cwd/sola_lettura.txt"
    chmod 444 "$cwd/sola_lettura.txt"
    printf 'due nomi\n' >"$cwd/collegato.txt"
    ln "$cwd/collegato.txt" "$cwd/altro_nome.txt"
    mkdir "$cwd/chiusa"
    printf 'nella cartella chiusa\n' >"$cwd/chiusa/scrivibile.txt"
    # A paste of more than a megabyte.
    for ((line = 0; line < 60000; ++line)); do printf 'incollata %d città\n' "$line"; done >"$work/paste.txt"
    if ((${#as_user[@]})); then
        chown -R 65534:65534 "$work/cwd" "$work/config" "$work/runtime" "$work/empty-path"
        chmod 555 "$cwd/chiusa"
    fi
}

# --- The virtual display and its window manager -------------------------------------------------

Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for ((i = 0; i < 100; ++i)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || {
    echo "FAIL: Xvfb did not start"
    exit 1
}
display=$(head -n 1 "$work/display")
export DISPLAY=:$display

# The desktop's right and middle buttons open the window manager's own menus, whose entries
# start programs; without those bindings a stray click on the desktop does nothing.
if [[ -r /etc/xdg/openbox/rc.xml ]]; then
    sed '/<context name="Root">/,/<\/context>/d' /etc/xdg/openbox/rc.xml >"$work/rc.xml"
else
    echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>' >"$work/rc.xml"
fi
openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
openbox_pid=$!
for ((i = 0; i < 100; ++i)); do
    xdotool get_num_desktops >/dev/null 2>&1 && break
    sleep 0.1
done

# An xdotool call that fails (a window that just went away) is not an error of the storm.
xdo() { xdotool "$@" 2>/dev/null || true; }
press() { xdo key --delay 5 "$@"; }

# --- The program's windows ----------------------------------------------------------------------

# The program's visible windows: the window manager's frames hold the managed ones (the main
# window, the notes window, the keyboard-help and about windows, dialogs and message boxes), and
# popup menus and lists stand directly on the desktop. Dialogs, message boxes and popups
# ("transients") only ever get Escape.
#
# A window's kind is asked once while it stays on the screen. Qt hands the number of a closed
# window to a new one, so a window that left the screen is forgotten.
declare -A kinds=()
kind_of() {  # window: sets `kind` to main, notes, helper, dialog or transient
    if [[ -z ${kinds[$1]:-} ]]; then
        local properties
        properties=$(xprop -id "$1" _NET_WM_WINDOW_TYPE WM_NAME 2>/dev/null || true)
        case $properties in
            *'WM_NAME(STRING) = "Form3"'*) kinds[$1]=notes ;;
            *'WM_NAME(STRING) = "Tastiera"'* | *'WM_NAME(STRING) = "Vantile"'*) kinds[$1]=helper ;;
            *'= _NET_WM_WINDOW_TYPE_NORMAL'$'\n''WM_NAME(STRING) = "vantile"'*) kinds[$1]=main ;;
            *'= _NET_WM_WINDOW_TYPE_DIALOG'*) kinds[$1]=dialog ;;
            *) kinds[$1]=transient ;;
        esac
    fi
    kind=${kinds[$1]}
}

# Sets main, notes, helpers and transients; dialogs and message boxes are also in dialogs.
scan_windows() {
    main='' notes='' helpers=() transients=() dialogs=()
    local id
    local -A seen=()
    for id in $(xdo search --maxdepth 2 --onlyvisible --pid "$app_pid"); do
        seen[$id]=1
        kind_of "$id"
        case $kind in
            main) main=$id ;;
            notes) notes=$id ;;
            helper) helpers+=("$id") ;;
            dialog) transients+=("$id") dialogs+=("$id") ;;
            *) transients+=("$id") ;;
        esac
    done
    for id in "${!kinds[@]}"; do
        [[ -n ${seen[$id]:-} ]] || unset "kinds[$id]"
    done
}

# Sets X Y WIDTH HEIGHT of a window's client area (screen coordinates).
geometry() {
    X='' Y='' WIDTH='' HEIGHT=''
    local name value
    while IFS='=' read -r name value; do
        [[ $value =~ ^-?[0-9]+$ ]] || continue
        case $name in
            X) X=$value ;;
            Y) Y=$value ;;
            WIDTH) WIDTH=$value ;;
            HEIGHT) HEIGHT=$value ;;
        esac
    done < <(xdo getwindowgeometry --shell "$1")
    [[ -n $WIDTH && -n $HEIGHT ]]
}

# The main window's controls area is 5145 twips high; above it the menu bar, which is all that
# remains of the window when it is compact.
readonly controls_height=$((5145 / 15))
main_menu_height() {
    if ((HEIGHT > controls_height)); then
        menu_height=$((HEIGHT - controls_height))
    else
        menu_height=$HEIGHT
    fi
}

# Makes a window the active one; fails when it does not become active. Keys in a row to the
# same window ask only once: `activated` is forgotten by every other kind of event.
activated=''
activate() {
    [[ $activated == "$1" ]] && return 0
    activated=''
    [[ $(xdo getactivewindow) == "$1" ]] || xdo windowactivate "$1"
    local i
    for ((i = 0; i < 10; ++i)); do
        [[ $(xdo getactivewindow) == "$1" ]] && activated=$1 && return 0
        sleep 0.02
    done
    return 1
}

# Clicks at x, y of a window's client area, only where that point is on the screen and inside
# the window; fails where it is not.
click_in() {  # window x y button
    geometry "$1" || return 1
    (($2 >= 0 && $3 >= 0 && $2 < WIDTH && $3 < HEIGHT)) || return 1
    (($2 + X < screen_width && $3 + Y < screen_height)) || return 1
    xdo mousemove --window "$1" "$2" "$3" click --delay 0 "$4"
}

repeat() {  # word count: the word count times, one a line
    local i
    for ((i = 0; i < $2; ++i)); do printf '%s\n' "$1"; done
}

# --- The program ---------------------------------------------------------------------------------

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || echo 0; }

# The help viewer and the calculator are looked up on PATH: with an empty PATH the menu entries
# and keys that start them find nothing, so the storm never starts another program.
start_program() {
    (cd "$work/cwd" && exec env -u BROWSER -u DEFAULT_BROWSER -u XDG_CURRENT_DESKTOP \
        HOME="$work/cwd" PATH="$work/empty-path" XDG_CONFIG_HOME="$work/config" \
        QT_QPA_PLATFORM=xcb "${as_user[@]}" "$program" >>"$work/app.log" 2>&1) &
    app_pid=$!
    local i
    for ((i = 0; i < 200; ++i)); do
        scan_windows
        [[ -n $main ]] && break
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $main ]]; then
        kill -0 "$app_pid" 2>/dev/null || program_ended
        echo "FAIL: the window did not appear"
        tail -n 20 "$work/app.log"
        exit 1
    fi
    sleep 1
    rss_start=$(resident_kib)
}

# The program has ended. Ending through its own exit paths (the exit entry, the exit button,
# Escape) is allowed: the storm notes it and starts the program again. Any other end is a crash.
program_ended() {
    local status=0
    wait "$app_pid" || status=$?
    if ((status == 0)); then
        echo "note: the program closed itself normally after event $events; started again"
        tail -n 3 "$work/events.log" | sed 's/^/    /'
        ((++restarts))
        start_program
        return
    fi
    if ((status > 128)); then
        echo "FAIL: the program crashed with signal $((status - 128)) ($(kill -l $((status - 128)))) after event $events"
    else
        echo "FAIL: the program ended with status $status after event $events"
    fi
    echo "--- last events (seed $seed):"
    tail -n 15 "$work/events.log"
    echo "--- program output:"
    tail -n 20 "$work/app.log"
    exit 1
}

# --- The clipboard -------------------------------------------------------------------------------

# Phases of 5 seconds: in the first the clipboard and the primary selection belong to another
# program (xclip) holding text; in the second to nobody. While nobody should own them, the
# ownership the program took by copying is taken away again each second.
owner_texts=("1.5" " 150" "12,75" "-3" "abc" "1E+300" "" "FF" "città è")
$notes_storm && owner_texts+=("@$work/paste.txt" "@$work/paste.txt" "@$work/cwd/grande.txt")
release_selections() {
    local pid
    for pid in "${owner_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    owner_pids=()
}
own_selections() {  # text, or @FILE for the contents of FILE
    release_selections
    local selection
    for selection in clipboard primary; do
        if [[ $1 == @* ]]; then
            xclip -quiet -selection "$selection" -i "${1#@}" >/dev/null 2>&1 &
        else
            printf '%s' "$1" | xclip -quiet -selection "$selection" >/dev/null 2>&1 &
        fi
        owner_pids+=($!)
    done
}
leave_selections_unowned() {
    own_selections x
    sleep 0.05
    release_selections
}

# --- Events ---------------------------------------------------------------------------------------

declare -A sent=()
events=0
restarts=0
count() {  # kind description
    sent[$1]=$((${sent[$1]:-0} + 1))
    ((++events))
    printf '%s %s\n' "$events" "$2" >>"$work/events.log"
}

# Keys for the main window. Left out: Escape (closes the window), F1 (help) and the Alt letters
# that close the window (E) or open a menu (M, U, and O in German), which the menu event opens
# and closes itself.
main_keys=(0 1 2 3 4 5 6 7 8 9 period comma a b c d e f A B C D E F s S x p i o
    BackSpace Delete Return space Tab shift+Tab Up Down Left Right Page_Up Page_Down Home End
    Insert shift+Insert ctrl+v ctrl+c KP_0 KP_5 KP_9 KP_Enter KP_Decimal F2 F5 F10
    alt+a alt+c alt+d alt+f alt+g alt+h alt+k alt+l alt+n alt+p alt+r alt+s alt+t alt+v alt+w
    alt+z)
# Keys for the notes text: typing, selecting, and the clipboard keys.
notes_keys=(a b z Q 0 7 period comma space Return BackSpace Delete Left Right Up Down Home End
    shift+Left shift+Right shift+End shift+Home ctrl+a ctrl+c ctrl+x ctrl+v ctrl+z ctrl+y
    shift+Insert ctrl+Insert shift+Delete Tab agrave eacute EuroSign)

# Keys for the notes' message boxes (the overwrite question, the file error window, the offer to
# restore a backup) and, now and then, the dialogs: moving between buttons and rows, pressing one.
dialog_keys=(Tab Tab shift+Tab Down Up Home End Return Return space space)
# Names typed into the save dialog: new files, the files put there (a hard-linked one, one in a
# folder that may not be written, a read-only one), a folder, and none at all.
save_names=(nota1 nota2 piccolo collegato.txt chiusa/scrivibile.txt sola_lettura.txt chiusa "")

# Clicks at a point of a dialog given in twips of its inside, as its design places its controls.
click_dialog_twips() {  # window left top [button-count]
    xdo mousemove --window "$1" $(($2 / 15)) $(($3 / 15)) click --repeat "${4:-1}" --delay 80 1
}

# One event in a dialog or message box: in the open dialog a file is chosen and loaded; in the save
# dialog a name is typed, or a file chosen, and saved; anything else gets a key.
dialog_event() {  # window
    local name row=$((r[4] % 9))
    name=$(xdo getwindowname "$1")
    activate "$1" || return 0
    case $name in
        Carica | Load | Apre)
            # File1 holds the rows from 240 twips down, about 210 twips each; CARICA at 720, 3480.
            if ((r[3] % 3 == 0)); then
                click_dialog_twips "$1" 3100 $((345 + 210 * row)) 2
                count dialog "double click on file row $row to load it"
            else
                click_dialog_twips "$1" 3100 $((345 + 210 * row))
                click_dialog_twips "$1" 1447 3727
                count dialog "file row $row, then CARICA"
            fi
            ;;
        Salva | Save)
            # Text1 at 240, 240; File1 from 840 down; SALVA at 600, 3600.
            if ((r[3] % 3 == 0)); then
                click_dialog_twips "$1" 4200 $((945 + 210 * row))
                count dialog "file row $row, then SALVA"
            else
                local typed=${save_names[r[5] % ${#save_names[@]}]}
                click_dialog_twips "$1" 1500 397
                press ctrl+a BackSpace
                [[ -z $typed ]] || xdo type --delay 10 "$typed"
                count dialog "name '$typed', then SALVA"
            fi
            click_dialog_twips "$1" 1387 3787
            ;;
        *)
            local key=${dialog_keys[r[3] % ${#dialog_keys[@]}]}
            press "$key"
            count dialog "key $key to dialog $1 ($name)"
            ;;
    esac
    activated=''
}

key_event() {  # window keys...
    local window=$1
    shift
    local keys=("$@")
    local key=${keys[r[1] % ${#keys[@]}]}
    activate "$window" || return 0
    press "$key"
    count key "key $key to $window"
}

# Left, middle or right clicks anywhere in the main, notes, keyboard-help and about windows,
# but on neither menu bar (menus are opened by the menu event) nor the main window's exit
# button.
click_event() {
    local targets=("$main" "${helpers[@]}")
    [[ -n $notes ]] && targets+=("$notes")
    local window=${targets[r[1] % ${#targets[@]}]}
    geometry "$window" || return 0
    local top=0
    if [[ $window == "$main" ]]; then
        main_menu_height
        top=$menu_height
    elif [[ $window == "$notes" ]]; then
        top=24
    fi
    ((HEIGHT > top)) || return 0
    local x=$((r[2] % WIDTH)) y=$((top + r[3] % (HEIGHT - top)))
    # The exit button: 3120, 4800 twips, 975 x 290.
    if [[ $window == "$main" ]] && ((x >= 206 && x <= 274 && y - top >= 318 && y - top <= 340)); then
        return 0
    fi
    local buttons=(1 1 1 1 1 1 1 2 2 3)
    local button=${buttons[r[4] % ${#buttons[@]}]}
    click_in "$window" "$x" "$y" "$button" || return 0
    count click "click $button at $x,$y of $window"
}

# Menus opened with the keyboard show their first entry highlighted. Each keyboard recipe ends
# with its menu closed, so that no later key reaches an open menu; a click on the menu bar may
# leave a menu open, which the next event closes.
menu_event() {
    local steps=$((r[2] % 3)) keys=()
    case $((r[1] % 7)) in
        0) keys=(alt+m Right $(repeat Down "$steps") Return) ;;                 # a language
        1) keys=(alt+m Down Down Return) ;;                                     # always on top
        2) keys=(alt+m Down Right $(repeat Down "$steps") Return) ;;            # a sound mode
        3) keys=(alt+m Down Right $(repeat Right $((1 + r[3] % 4))) Return) ;;  # bar entries
        4) keys=(alt+m $(repeat Down $((r[3] % 4))) Escape) ;;                  # look, close
        5)
            activate "$main" || return 0
            geometry "$main" || return 0
            main_menu_height
            click_in "$main" $((r[3] % WIDTH)) $((menu_height / 2)) 1 || return 0
            count menu "click on the menu bar at $((r[3] % WIDTH))"
            return 0
            ;;
        6)
            notes_menu_event
            return 0
            ;;
    esac
    activate "$main" || return 0
    press "${keys[@]}"
    count menu "menu ${keys[*]}"
}

# The notes window's menu: copy, cut, paste, or the open and save dialogs, or closed again.
notes_menu_event() {
    [[ -n $notes ]] || return 0
    activate "$notes" || return 0
    local letters=(c t i a s Escape)
    local letter=${letters[r[3] % ${#letters[@]}]}
    click_in "$notes" 15 9 1 || return 0
    press "$letter"
    count menu "notes menu $letter"
    [[ $letter == [as] ]] && wait_for_transient
    return 0
}

# Waits until the dialog that the last event opens is on the screen, so that no click of a
# later event lands on it.
wait_for_transient() {
    local i
    for ((i = 0; i < 20; ++i)); do
        scan_windows
        ((${#transients[@]})) && return 0
        sleep 0.1
    done
}

# Opens a unit list with the mouse and chooses a row with the keyboard.
unit_event() {
    activate "$main" || return 0
    geometry "$main" || return 0
    main_menu_height
    ((HEIGHT > controls_height)) || return 0
    local list_top=$((r[1] % 2 ? 1597 : 3757)) rows=$((r[2] % 24))
    click_in "$main" $((2287 / 15)) $((menu_height + list_top / 15)) 1 || return 0
    press $(repeat Down "$rows") Return
    count unit "unit list at $list_top twips, row $rows"
}

resize_event() {
    local targets=("$main" "${helpers[@]}")
    [[ -n $notes ]] && targets+=("$notes")
    local window=${targets[r[1] % ${#targets[@]}]}
    if ((r[2] % 2)); then
        xdo windowsize "$window" $((120 + r[3] % 500)) $((60 + r[4] % 400))
        count resize "resize $window"
    else
        geometry "$window" || return 0
        local room_x=$((screen_width - WIDTH > 1 ? screen_width - WIDTH : 1))
        local room_y=$((screen_height - HEIGHT - 40 > 1 ? screen_height - HEIGHT - 40 : 1))
        xdo windowmove "$window" $((r[3] % room_x)) $((20 + r[4] % room_y))
        count move "move $window"
    fi
}

# Closes the open popup, dialog or message box with Escape, which would close the program in the
# main window. It is sent only while such a window is on the screen: a popup holds the keyboard,
# and dialogs and message boxes are modal, so the main window does not take it.
dismiss_event() {
    local window=${transients[0]}
    xdo windowactivate "$window"
    sleep 0.05
    scan_windows
    ((${#transients[@]})) || return 0
    # With --notes, three events in four to a dialog or message box work in it: they load and
    # save files, and answer questions.
    if $notes_storm && ! $closing_down && ((${#dialogs[@]} && r[2] % 4)); then
        dialog_event "${dialogs[0]}"
        return
    fi
    press Escape
    count dismiss "Escape to $window"
}

clipboard_phase=''
last_release=-1
clipboard_event() {
    local phase=$(((SECONDS / 5) % 2))
    if [[ $phase != "$clipboard_phase" ]]; then
        clipboard_phase=$phase
        if ((phase == 0)); then
            local text=${owner_texts[r[5] % ${#owner_texts[@]}]}
            own_selections "$text"
            count clipboard "clipboard owned, text '$text'"
        else
            leave_selections_unowned
            count clipboard "clipboard without owner"
        fi
    elif ((phase == 1 && SECONDS != last_release)); then
        last_release=$SECONDS
        leave_selections_unowned
    fi
}

# Opens the notes window through the menu bar (MENU, then five entries to the right: Notes) when
# it is not on the screen.
open_notes_window() {
    [[ -z $notes ]] || return 0
    activate "$main" || return 0
    press alt+m Down Right Right Right Right Right Return
    count menu "menu Notes"
}

# With --notes: most events go to the notes window, its menu and its dialogs.
notes_storm_event() {
    local choice=$((r[0] % 100))
    ((choice >= 50 && choice < 60)) || activated=''
    if [[ -z $notes ]]; then
        open_notes_window
    elif ((choice < 50)); then
        notes_menu_event
    elif ((choice < 60)); then
        key_event "$notes" "${notes_keys[@]}"
    elif ((choice < 70)); then
        key_event "$main" "${main_keys[@]}"
    elif ((choice < 82)); then
        click_event
    elif ((choice < 90)); then
        menu_event
    else
        resize_event
    fi
}

# One event; while a popup, dialog or message box is open, the event closes it (or, with
# --notes, works in it).
one_event() {
    scan_windows
    [[ -n $main ]] || return 0
    if ((${#transients[@]})); then
        activated=''
        dismiss_event
        return
    fi
    if $notes_storm; then
        notes_storm_event
        return
    fi
    local choice=$((r[0] % 100))
    ((choice < 44)) || activated=''
    if ((choice < 30)); then
        key_event "$main" "${main_keys[@]}"
    elif ((choice < 44)); then
        if [[ -n $notes ]]; then
            key_event "$notes" "${notes_keys[@]}"
        else
            key_event "$main" "${main_keys[@]}"
        fi
    elif ((choice < 62)); then
        click_event
    elif ((choice < 78)); then
        menu_event
    elif ((choice < 86)); then
        unit_event
    else
        resize_event
    fi
}

# --- The storm -----------------------------------------------------------------------------------

RANDOM=$seed
: >"$work/events.log"
$notes_storm && make_note_files
echo "storm: seed $seed, $seconds s, display $DISPLAY, program $program${as_user:+ as uid 65534}"
start_program
first_rss=$rss_start
period_us=$((1000000 / events_per_second))
deadline=$((SECONDS + seconds))
next_us=${EPOCHREALTIME/./}
while ((SECONDS < deadline)); do
    kill -0 "$app_pid" 2>/dev/null || program_ended
    # The random numbers of one event, drawn all at once: the sequence depends on SEED only.
    r=($RANDOM $RANDOM $RANDOM $RANDOM $RANDOM $RANDOM)
    clipboard_event
    one_event
    next_us=$((next_us + period_us))
    now=${EPOCHREALTIME/./}
    if ((next_us > now)); then
        printf -v pause '0.%06d' $((next_us - now))
        sleep "$pause"
    else
        next_us=$now
    fi
done
kill -0 "$app_pid" 2>/dev/null || program_ended
release_selections

# --- Afterwards: alive, converting, and not grown -------------------------------------------------

# The state the storm left is random: close what is open, move the other windows aside, show the
# whole main window in Italian. Dialogs and message boxes get Escape only now.
known_state() {
    local j window
    closing_down=true
    activated=''
    for ((j = 0; j < 10; ++j)); do
        scan_windows
        ((${#transients[@]})) || break
        dismiss_event
        sleep 0.3
    done
    for window in $notes "${helpers[@]}"; do xdo windowmove "$window" 600 400; done
    xdo windowmove "$main" 10 40
    activate "$main" || true
    geometry "$main" || true
    if ((HEIGHT <= controls_height)); then
        xdo key --delay 80 alt+m Down Right Right Right Return  # Ingombro: the full window
        sleep 0.5
    fi
    xdo key --delay 80 alt+m Right Return  # Italiano
    sleep 0.5
}

click_twips() {  # left top (twips, controls area)
    geometry "$main" || true
    main_menu_height
    xdo mousemove --window "$main" $(($1 / 15)) $((menu_height + $2 / 15)) click --delay 0 1
    sleep 0.3
}

choose_unit() {  # list-top-twips rows-down
    click_twips 2287 "$1"
    # Home highlights row 0 wherever the list opened under the pointer; each Down moves one row.
    xdo key --delay 30 Home $(repeat Down "$2") Return
    sleep 0.3
}

# Converts 1.5 Metro to Centimetro: the value comes from the clipboard (incolla), and the result
# goes back to it ("o").
convert_through_clipboard() {
    click_twips 400 240  # Lunghezza: both lists empty again
    choose_unit 1597 21  # Mis1: Metro
    choose_unit 3757 20  # Mis2: Centimetro
    own_selections "1.5"
    sleep 0.2
    click_twips 3247 2422  # incolla
    sleep 0.3
    release_selections
    press o
    sleep 0.5
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [[ $copied == " 150" ]]
}

converted=false
copied=''
for attempt in 1 2; do
    known_state
    if convert_through_clipboard; then
        converted=true
        break
    fi
    echo "note: attempt $attempt of the conversion copied '$copied'"
done
kill -0 "$app_pid" 2>/dev/null || program_ended
rss_end=$(resident_kib)

echo "seed:                     $seed"
echo "events sent:              $events in $seconds s, $((events * 10 / seconds / 10)).$((events * 10 / seconds % 10)) a second (restarts after a normal exit: $restarts)"
for kind in key click menu unit resize move dismiss dialog clipboard; do
    printf '  %-24s%s\n' "$kind:" "${sent[$kind]:-0}"
done
echo "resident memory at start: $rss_start KiB (first start: $first_rss KiB)"
echo "resident memory at end:   $rss_end KiB (grew $((rss_end - rss_start)) KiB, limit $rss_growth_limit_kib KiB)"

# What the dialogs' keys made of the notes' folder: files saved under typed names beside the
# ones put there.
$notes_storm && echo "notes' folder at the end: $(ls -A "$work/cwd" | tr '\n' ' ')"

status=0
if $converted; then
    echo "PASS: the program is alive and converts 1.5 Metro to '$copied' Centimetro through the clipboard"
else
    echo "FAIL: after the storm the clipboard holds '$copied' instead of ' 150'"
    import -window root /tmp/vantile-storm-failure.png 2>/dev/null &&
        echo "the screen is in /tmp/vantile-storm-failure.png"
    status=1
fi
if $notes_storm; then
    echo "note: the notes hold what was loaded and pasted, so the memory bound is not checked"
elif ldd "$program" 2>/dev/null | grep libasan >/dev/null; then
    echo "note: built with AddressSanitizer, the memory bound is not checked"
elif ((rss_end - rss_start > rss_growth_limit_kib)); then
    echo "FAIL: the resident memory grew by more than $rss_growth_limit_kib KiB"
    status=1
fi
exit $status
