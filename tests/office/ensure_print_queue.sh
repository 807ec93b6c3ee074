#!/bin/sh
# Makes sure this machine can print: the CUPS scheduler runs and has at least one print queue.
# Without a queue it adds "PDF", a CUPS-PDF printer. Starting the scheduler and adding the queue
# need root (as on CI); otherwise, and when a package is missing, it says what to do and fails.
set -u

exec 9>"${TMPDIR:-/tmp}/tervika-print-queue.lock"
flock 9

PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
fail() { echo "printing is not set up: $*" >&2; exit 1; }
running() { lpstat -r 2>/dev/null | grep -q "is running"; }

command -v lpstat >/dev/null || fail "lpstat is missing (apt-get install cups-client)"
if ! running; then
  command -v cupsd >/dev/null || fail "cupsd is missing (apt-get install cups-daemon)"
  [ "$(id -u)" -eq 0 ] || fail "the CUPS scheduler is not running and only root can start it (service cups start)"
  cupsd || fail "cupsd did not start"
  i=0
  while ! running; do
    i=$((i + 1))
    [ $i -le 50 ] || fail "the CUPS scheduler did not come up within 10 s"
    sleep 0.2
  done
fi

[ -n "$(lpstat -e 2>/dev/null)" ] && exit 0

[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$PPD" ] ||
  fail "no print queue, and CUPS-PDF to add one is missing (apt-get install printer-driver-cups-pdf)"
[ "$(id -u)" -eq 0 ] ||
  fail "no print queue, and only root can add one (lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd)"
lpadmin -p PDF -v cups-pdf:/ -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
  fail "lpadmin could not add the queue PDF"
[ -n "$(lpstat -e 2>/dev/null)" ] || fail "the queue PDF was added but CUPS does not list it"
