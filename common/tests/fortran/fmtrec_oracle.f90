! Oracle for the formatted-record library: runs a table of cases through
! gfortran's own formatted and list-directed I/O.
!
! Input "cases.txt", one case per line, list-directed:
!   op 'format' n kind v1 v2 v3 v4 v5 v6 't1' 't2' 't3'
! op 1: formatted write of n items (0..6) of one kind with the format;
!       kind 1 INTEGER(4), 2 INTEGER(8), 3 REAL(4) given by its bit pattern,
!       4 REAL(8) given by its bit pattern, 5 CHARACTER (the texts t1..t3).
! op 2: list-directed write of template `kind` (see below) with v1..v6 and
!       t1..t3.
! op 3: formatted read of one item of kind 1, 3, 4 or 6 (CHARACTER(10))
!       from record t1; writes "ok <value or bits>" or "err".
! Output "out.txt": the records of each case, then a line "@@".
program fmtrec_oracle
  implicit none
  character(len=200) :: fmt
  character(len=100) :: t(3)
  character(len=100) :: rec
  character(len=10) :: c10
  integer :: op, n, kind, ios, j, tl(3)
  integer(8) :: v(6)
  integer(4) :: i4(6)
  real(4) :: r4(6)
  real(8) :: r8(6)

  open(10, file='cases.txt', status='old', action='read')
  open(20, file='out.txt', status='replace', action='write')
  do
    t = ' '
    read(10, *, iostat=ios) op, fmt, n, kind, v, t
    if (ios /= 0) exit
    ! the lengths of the texts come as v(4..6) for templates and writes of
    ! texts (trailing blanks matter)
    select case (op)
    case (1)
      select case (kind)
      case (1)
        do j = 1, n
          i4(j) = int(v(j), 4)
        end do
        write(20, fmt) (i4(j), j = 1, n)
      case (2)
        write(20, fmt) (v(j), j = 1, n)
      case (3)
        do j = 1, n
          r4(j) = transfer(int(v(j), 4), r4(j))
        end do
        write(20, fmt) (r4(j), j = 1, n)
      case (4)
        do j = 1, n
          r8(j) = transfer(v(j), r8(j))
        end do
        write(20, fmt) (r8(j), j = 1, n)
      case (5)
        tl = int(v(1:3))
        write(20, fmt) (t(j)(1:tl(j)), j = 1, n)
      end select
    case (2)
      tl = int(v(4:6))
      call list_template(kind, v, t, tl)
    case (3)
      rec = t(1)
      select case (kind)
      case (1)
        i4(1) = -77
        read(rec(1:int(v(1))), fmt, iostat=ios) i4(1)
        if (ios == 0) then
          write(20, '(A,I0)') 'ok ', i4(1)
        else
          write(20, '(A)') 'err'
        end if
      case (3)
        r4(1) = -77.0
        read(rec(1:int(v(1))), fmt, iostat=ios) r4(1)
        if (ios == 0) then
          write(20, '(A,I0)') 'ok ', transfer(r4(1), 0_4)
        else
          write(20, '(A)') 'err'
        end if
      case (4)
        r8(1) = -77.0d0
        read(rec(1:int(v(1))), fmt, iostat=ios) r8(1)
        if (ios == 0) then
          write(20, '(A,I0)') 'ok ', transfer(r8(1), 0_8)
        else
          write(20, '(A)') 'err'
        end if
      case (6)
        c10 = '##########'
        read(rec(1:int(v(1))), fmt, iostat=ios) c10
        if (ios == 0) then
          write(20, '(A)') 'ok [' // c10 // ']'
        else
          write(20, '(A)') 'err'
        end if
      end select
    end select
    write(20, '(A)') '@@'
  end do
  close(20)

contains

  ! Fixed item sequences for list-directed output; v(1..3) feed numbers,
  ! t(1..3) texts of lengths tl.
  subroutine list_template(k, v, t, tl)
    integer, intent(in) :: k, tl(3)
    integer(8), intent(in) :: v(6)
    character(len=100), intent(in) :: t(3)
    integer(4) :: i
    real(4) :: a
    real(8) :: b
    i = int(v(1), 4)
    a = transfer(int(v(2), 4), a)
    b = transfer(v(3), b)
    select case (k)
    case (1)
      write(20, *) i
    case (2)
      write(20, *) a
    case (3)
      write(20, *) b
    case (4)
      write(20, *) t(1)(1:tl(1))
    case (5)
      write(20, *) v(1)
    case (6)
      write(20, *) t(1)(1:tl(1)), i, t(2)(1:tl(2)), a, b, i
    case (7)
      write(20, *) a, t(1)(1:tl(1)), b, t(2)(1:tl(2)), t(3)(1:tl(3)), i
    case (8)
      write(20, *) i, i, a, a, b, b
    case (9)
      write(20, *) t(1)(1:tl(1)), t(2)(1:tl(2)), i, t(3)(1:tl(3))
    case (10)
      write(20, *) b, a, i, v(1)
    case (11)
      write(20, *)
    end select
  end subroutine list_template

end program fmtrec_oracle
