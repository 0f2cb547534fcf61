! gfortran counterpart of readn_bench.cpp: reads every line of an LWA file and
! decodes each SA30 line with the same formats.
program readn_bench
  implicit none
  character(len=120) :: card
  character(len=256) :: file
  character(len=2) :: code, pcode
  character(len=1) :: marker
  character(len=25) :: remark
  double precision :: station, y, z, sva, rough, rw, hw, total
  integer :: ios, ios1, ios2, ios3
  integer :: count, errors

  call get_command_argument(1, file)
  open(10, file=trim(file), status='old', action='read')
  total = 0d0
  count = 0
  errors = 0
  do
    read(10, '(A120)', iostat=ios) card
    if (ios /= 0) exit
    if (card(1:2) /= '30') cycle
    read(card, '(A2,D10.0)', iostat=ios1) code, station
    read(card, '(12X,2F12.3,1X,A2,A1,A25,F8.3,F7.0,2F15.3)', iostat=ios2) y, z, pcode, marker, remark, sva, rough
    read(card(81:120), '(2F15.3)', iostat=ios3) rw, hw
    if (ios1 /= 0 .or. ios2 /= 0 .or. ios3 /= 0) then
      errors = errors + 1
      cycle
    end if
    count = count + 1
    total = total + station + y + z + rough + (rw - 3500000d0) + (hw - 5800000d0)
  end do
  write(*, *) 'records', count, 'errors', errors, 'checksum', total
end program readn_bench
